#pragma once

#include "component/layout/VBox.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/base/VelmorListItem.h"

namespace velmor::ui {

class CardThumb;

/// The row of an owned card, 250 by 90. A subclass adds to `infoArea()` in its constructor and extends `drawItem`.
class CardListItem : public VelmorListItem<model::CardObj> {
public:
    CardListItem(double w, double h, bool isShowLock = true);

protected:
    /// The column under the name.
    VBox& infoArea() const { return *infoArea_; }

    void drawItem(const Ref<model::CardObj>& card) override;

private:
    bool isShowLock_;
    Ref<CardThumb> thumb_;
    Ref<GLabel> name_;
    Ref<GImage> captain_;
    Ref<VBox> infoArea_;
    Ref<GImage> inTeam_;
    Ref<GImage> lock_;
};

}  // namespace velmor::ui
