#pragma once

#include <vector>

#include "component/GButton.h"
#include "component/layout/AnchorBox.h"

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

/// The handbook's open book of card faces, twelve at a time.
class HandBookList : public AnchorBox {
public:
    using Definitions = std::vector<Ref<model::ConfigCardObj>>;

    static constexpr EventType<Ref<model::ConfigCardObj>> SHOW_CARD_CONTENT{"showCardContent"};
    static constexpr EventType<> REMOVE_HAND_BOOK{"removeHandBook"};

    HandBookList();

    /// Shows its first page.
    void setList(Definitions definitions);

private:
    Ref<GButton> createArrow(std::string name, int step);
    Ref<Control> createBlock(int first);
    void showPage(int index);
    int count() const { return static_cast<int>(definitions_.size()); }

    Definitions definitions_;
    int index_ = 0;  ///< Of the page's first entry.
    Ref<AnchorBox> page_;
    Ref<GButton> left_;
    Ref<GButton> right_;
};

}  // namespace velmor::ui
