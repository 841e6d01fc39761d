/*
 * Opens detail popups for single objects and for whole players. A DETAILINFO route carries a
 * tagged request, which enterDetailInfo resolves to one object and hands to openDetail. The two
 * player routes carry a role id instead: enterPlayer requests FRIEND_INFO, onFriendInfo turns the
 * raw reply into RoleDetailInfoArgs, and the callback opens the popup that was asked for with that
 * value.
 */
#include "platform/mvc/Facade.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/detailInfo/DetailInfoMediator.h"
#include "velmor/mediator/detailInfo/RoleDetailInfoMediator.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/item/Item.h"
#include "velmor/ui/detailInfo/FriendDetailInfo.h"

namespace velmor {
namespace {

// Shared by the request in enterPlayer and the reshape registration below. Its type argument ties
// the two together: onFriendInfo must return what the callback receives.
constexpr Topic<ui::RoleDetailInfoArgs> FRIEND_INFO{Protocol_AMF::getFriendInfo};

// A template, so that each kind of object reaches the mediator with its own static type. A null
// subject opens nothing, which is how unknown ids end quietly.
template <class Subject>
void openDetail(Ref<Subject> subject) {
    if (subject) createMediator(MediatorEvent::DetailInfoMediator, {std::move(subject)});
}

void enterDetailInfo(const route::Detail& detail) {
    using enum route::Detail::Type;
    switch (detail.type) {
        // An actual piece takes precedence over its configured definition. If both are null,
        // openDetail receives null and no popup appears. Cards follow the same rule below.
        case equip: return detail.equipObj ? openDetail(detail.equipObj) : openDetail(detail.configEquipObj);
        case item: return openDetail(model::lookUp(Notifier::proxy<model::Item>().getItemDict(), detail.id));
        case card: return detail.cardObj ? openDetail(detail.cardObj) : openDetail(detail.configCardObj);
        // Help passes plain text and not an object reference, so it bypasses openDetail and its
        // null check. The popup opens even when the text is empty.
        case help: createMediator(MediatorEvent::DetailInfoMediator, {detail.text}); return;
        case buff: return openDetail(Notifier::proxy<model::BuffSkill>().getBuffSkillById(detail.id));
        case gift: return openDetail(Notifier::proxy<model::Gift>().getGiftObj(detail.id));
        case none: return;
    }
}

/// Cards and pieces whose definitions are unknown are left out.
ui::RoleDetailInfoArgs onFriendInfo(const Value& reply) {
    const Value& info = reply["friendInfo"];
    ui::RoleDetailInfoArgs player{.role = Notifier::proxy<model::Friend>().createFiend(info["Rid"].asInt(), info)};
    // The pieces are built before the cards because createCardObj takes the finished dictionary as
    // an argument.
    const auto pieces = Notifier::proxy<model::EquipList>().createEquipDict(reply["equipmentList"]);
    for (const auto& [id, record] : reply["cardList"].entries()) {
        // The entry's key is the id of this particular card, while record[0] holds the number
        // passed as its definition id.
        if (auto card = Notifier::proxy<model::Card>().createCardObj(id, record[0].asInt(), record, pieces)) {
            player.cards.push_back(std::move(card));
        }
    }
    return player;
}

// The popup name is captured by value because the callback runs after this function's parameter
// may be gone.
void enterPlayer(MediatorName<ui::RoleDetailInfoArgs> popup, int rid) {
    EnterLoader::load({.data = {rid}}, FRIEND_INFO,
                      [popup](const ui::RoleDetailInfoArgs& player) { createMediator(popup, player); });
}

}  // namespace

/// The detail popup, and the popups of another player and of a friend.
void addDetailInfoFeature(Facade&) {
    auto& screens = hub<ScreenRegistry>();
    screens.add<DetailInfoMediator>(MediatorEvent::DetailInfoMediator);
    screens.add<RoleDetailInfoMediator>(MediatorEvent::RoleDetailInfoMediator);
    // The same mediator class is registered a second time under another name, here with
    // FriendDetailInfo as its view, so both popups accept the same arguments.
    screens.add<RoleDetailInfoMediator, ui::FriendDetailInfo>(MediatorEvent::FriendDetailInfoMediator);

    auto& routes = hub<RouteTable>();
    routes.add(EnterType::DETAILINFO, enterDetailInfo);
    routes.add(EnterType::ROLEDETAILINFO, [](int rid) { enterPlayer(MediatorEvent::RoleDetailInfoMediator, rid); });
    routes.add(EnterType::FRIENDDETAILINFO, [](int rid) { enterPlayer(MediatorEvent::FriendDetailInfoMediator, rid); });

    hub<ReplyTable>().reshape(FRIEND_INFO, onFriendInfo);
}

}  // namespace velmor
