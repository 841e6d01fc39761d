#pragma once

#include "velmor/ui/widget/CardListItem.h"

namespace velmor::ui {

class CardQualityStar;

/// A card's row with its stars. What a subclass adds to `infoArea()` comes under them.
class CardListAllItem : public CardListItem {
public:
    CardListAllItem(double w, double h, bool isShowLock = true);

protected:
    void drawItem(const Ref<model::CardObj>& card) override;

private:
    Ref<CardQualityStar> stars_;
};

}  // namespace velmor::ui
