#pragma once

#include "component/ComponentFactory.h"
#include "velmor/events/MallEvent.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/mall/MallObj.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

inline constexpr int kTextMallBuy = 3139;

/// A tile of a shop, for a `MallObj` or a `GiftObj`. It only asks for confirmation; the purchase command makes the
/// checks.
template <class Entry>
class MallItem : public GListItem<Entry> {
public:
    MallItem(Size size, Ref<model::RoleObj> role);

protected:
    /// The buy button's action.
    virtual void confirm() = 0;
    void ask(std::string question, const Purchase& purchase);

    void showName(std::string name);
    /// Null shows none.
    void showPicture(const Ref<Control>& picture);
    void showPrice(std::string_view currencyIcon, int price);
    /// On the level line, which a limit of 0 empties.
    void showLevelLimit(int limit);
    static void showCondition(GLabel& line, std::string text, bool isMet);

    const model::RoleObj& role() const { return *role_; }
    GLabel& tipsLine() const { return *tips_; }
    GLabel& levelLine() const { return *level_; }
    GButton& buyButton() const { return *buy_; }

private:
    /// Unlike other rows, a tile does not follow its record: it keeps its price until its tab is pressed again.
    void onRebound() override {}
    void addPriceBar();

    Ref<model::RoleObj> role_;
    Ref<GLabel> name_;
    Ref<AnchorBox> picture_;
    Ref<GLabel> tips_;
    Ref<GLabel> level_;
    Ref<GImageLoader> currency_;
    Ref<GLabel> price_;
    Ref<GButton> buy_;
};

extern template class MallItem<model::MallObj>;
extern template class MallItem<model::GiftObj>;

}  // namespace velmor::ui
