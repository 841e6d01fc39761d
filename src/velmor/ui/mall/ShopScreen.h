#pragma once

#include "velmor/events/MallEvent.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// What the mall and the altar have in common: a title, the shop, the player's currencies and the way to a top-up.
class ShopScreen : public VelmorScreen {
public:
    /// Bubbles from a tile once the player has confirmed.
    static constexpr EventType<Purchase> BUY{"buy"};
    static constexpr EventType<> TOPUP{"topup"};

protected:
    static constexpr double kShopWidth = 845;

    void addShop(std::string_view title, const Ref<Control>& shop, const model::RoleObj& role, double gap);

private:
    Ref<Control> createBottomBar(const model::RoleObj& role);
};

}  // namespace velmor::ui
