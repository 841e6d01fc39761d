#pragma once

#include "component/GListItem.h"
#include "velmor/module/CountItem.h"

namespace velmor::ui {

/// A row that shows a counted reward as its tile.
class ThumbGroupItem : public GListItem<model::CountItem> {
public:
    ThumbGroupItem(double w, double h);

    /// The rewards as a list's items.
    static std::vector<Ref<model::CountItem>> rowsOf(const std::vector<model::CountItem>& rewards);

protected:
    void drawItem(const Ref<model::CountItem>& reward) override;

private:
    Ref<AnchorBox> thumbBox_;
};

}  // namespace velmor::ui
