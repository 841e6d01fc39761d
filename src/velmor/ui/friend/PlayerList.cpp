/*
 * Supplies the row that the friend lists build on, with captain, name and combat power, and the
 * removal of a player by role id. The constructor lays out empty parts, and drawItem() fills them
 * from the player.
 */
#include "velmor/ui/friend/PlayerList.h"

#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/RoleThumb.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr double kTextLeft = 104;
/// Up to the gift marker of a friend's tile, which is the narrowest row.
constexpr double kNameRoom = 176;

}  // namespace

PlayerItem::PlayerItem(double w, bool opensCard) : VelmorListItem(w, kHeight) {
    setShowsSelection(false);
    captain_ = addChild(make<RoleThumb>(nullptr, true, opensCard), {.left = 14, .verticalCenter = 0});
    name_ = addChild(getTrueTypeLabel({}, "g_font1021_l"), {.left = kTextLeft, .top = 18});
    // Names are shown literally, so characters that look like markup don't change the label.
    name_->setHtml(false);
    const auto power = addChild(make<HBox>(6, VAlign::Middle), {.left = kTextLeft, .bottom = 16});
    power->addChild(getImageLoader("icon_formation_attack"));
    combat_ = power->addChild(getLabel({}, "g_font1008_l"));
}

void PlayerItem::drawItem(const Ref<model::FriendObj>& player) {
    captain_->setRoleObj(player);
    name_->setText(player->Name);
    // Follows setText(), since the fit depends on the new name.
    shrinkToFit(*name_, kNameRoom);
    combat_->setText(std::to_string(player->Combat));
}

Ref<GButton> PlayerItem::createButton(int textId, std::string name, EventType<int> event) {
    // The id is read when the button is pressed, not when it is made, so the event names the
    // player the row holds then.
    return getButton(tr(textId), std::move(name), owned([this, event] { bubble(event, data()->Rid); }),
                     ButtonTheme::buttonB);
}

void PlayerList::removePlayer(int rid) {
    for (const auto& player : list().dataProvider()) {
        if (player->Rid == rid) list().removeItem(player);
    }
}

}  // namespace velmor::ui
