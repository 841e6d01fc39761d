#pragma once

#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class GiftObj;
class ItemObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct EggArgs {
    Ref<model::RoleObj> role;
    std::vector<Ref<model::GiftObj>> prizes;  ///< In the board's order. A place without a gift shows an empty frame.
    Ref<model::ItemObj> hammers;
};

/// The lucky egg amid its prizes, and the buttons that break it.
class Egg : public PagePopup {
public:
    /// With the number of draws.
    static constexpr EventType<int> LUCKY_EGG{"luckyegg"};

    Egg() : PagePopup(700, 560) {}

    void initData(const EggArgs& args);
    void showAwardItem(const std::vector<Ref<model::GiftObj>>& gifts);

private:
    void initContent() override;
    Ref<Control> createBoard() const;
    /// Fills a row or a column with five prizes, from the one at `first` on.
    Ref<Control> withPrizes(const Ref<Control>& line, std::size_t first) const;
    Ref<Control> createActions();
    Ref<Control> createHammerBlock();

    EggArgs args_;
};

}  // namespace velmor::ui
