#pragma once

#include "component/GListItem.h"
#include "velmor/module/CountItem.h"

namespace velmor::ui {

class CardCountThumb;
class ItemCountThumb;

/// A row for a counted card or item that keeps its two tiles. Equipment shows nothing.
class ThumbGroupItem2 : public GListItem<model::CountItem> {
public:
    ThumbGroupItem2(double w, double h);

protected:
    void drawItem(const Ref<model::CountItem>& reward) override;

private:
    Ref<CardCountThumb> card_;
    Ref<ItemCountThumb> item_;
};

}  // namespace velmor::ui
