#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "velmor/module/staticData/NickNameList.h"

namespace velmor {

namespace model {
class CardObj;
class ConfigCardObj;
class ConfigEquipObj;
class EquipObj;
class EveryDayAcListObj;
class FriendObj;
}  // namespace model

/// The name of an enter route with the type of its arguments. A route asked for without them gets `Body{}`.
template <class Body = std::nullptr_t>
struct Route {
    std::string_view name;
};

struct EnterRequest {
    std::string type;
    std::any body;
};

inline constexpr Topic<EnterRequest> ENTER{"EnterCommand"};

/// The notification that takes the route, to keep as a back route or a return route.
Notification routeTo(std::string_view routeName, std::any body = {});
template <class Body>
Notification routeTo(Route<Body> route, std::type_identity_t<Body> body = {}) {
    return routeTo(route.name, std::any(std::move(body)));
}

/// Takes the route now. A name from table data that is no route does nothing.
void enter(std::string_view routeName, std::any body = {});
template <class Body>
void enter(Route<Body> route, std::type_identity_t<Body> body = {}) {
    enter(route.name, std::any(std::move(body)));
}

/// The routes' arguments.
namespace route {

struct RegisterRole {
    std::string token;
    int serverID = 0;
    model::NickNameList nickNameList;
};

struct EquipUpgrade {
    std::string cardId;
    std::string equipId;
};

struct Detail {
    enum class Type { none, equip, item, card, help, buff, gift };

    Type type = Type::none;
    int id = 0;  ///< Of the item, buff skill or gift.
    Ref<model::EquipObj> equipObj;
    Ref<model::CardObj> cardObj;
    std::string text;
    Ref<model::ConfigEquipObj> configEquipObj;  ///< In place of the piece, and of the card.
    Ref<model::ConfigCardObj> configCardObj;
};

struct ShowCard {
    enum class Type { evolution, transformation, gained };

    Type type = Type::evolution;
    int cardConfigId = 0;
};

struct BarrierFormation {
    int barrier_id = 0;
    Ref<model::FriendObj> friendObj;  ///< Null when the player took no helper.
};

struct WipeOut {
    enum class Type { barrier, tower };

    int barrier_id = 0;
    Type type = Type::barrier;
    int maxCount = 0;
};

struct ChatTarget {
    std::string nickName;
    int rid = 0;
};

struct PkBarrier {
    int barrier_id = 0;
    int friendId = 0;
    int friendPosition = 0;
};

struct Pvp {
    std::string type;  ///< The fight's method.
    int id = 0;        ///< The rival role, room or seat.
    std::optional<int> ctype;
};

struct PkTreasure {
    int barrier_id = 0;
    int ctype = 1;
};

struct CombatResult;

}  // namespace route

namespace EnterType {

inline constexpr Route<> LOGIN{"LOGIN"};
inline constexpr Route<> SERVERLIST{"SERVERLIST"};
inline constexpr Route<route::RegisterRole> RESGISTER_ROLE{"RESGISTER_ROLE"};
inline constexpr Route<> RESGISTER_USER{"RESGISTER_USER"};
inline constexpr Route<std::string> NxLogin{"NxLogin"};     ///< The login type.
inline constexpr Route<bool> ANNOUNCEMENT{"ANNOUNCEMENT"};  ///< True: only when the notice is new.
inline constexpr Route<> HALL{"HALL"};

inline constexpr Route<> BARRIER{"BARRIER"};
inline constexpr Route<int> PLAY{"PLAY"};  ///< The level.
inline constexpr Route<route::BarrierFormation> BARRIERFROMATION{"BARRIERFROMATION"};
inline constexpr Route<> FORMATION{"FORMATION"};
inline constexpr Route<> TOWER{"TOWER"};
inline constexpr Route<route::WipeOut> WIPEOUT{"WIPEOUT"};

inline constexpr Route<std::string> CARDLIST{"CARDLIST"};  ///< The card to select, or empty.
inline constexpr Route<std::string> CARDINFO{"CARDINFO"};  ///< The card.
inline constexpr Route<int> CARD{"CARD"};                  ///< The tab.
inline constexpr Route<> SELECTUPGRADECARD{"SELECTUPGRADECARD"};
inline constexpr Route<> HANDBOOK{"HANDBOOK"};
inline constexpr Route<std::string> EQUIP{"EQUIP"};  ///< The card.
inline constexpr Route<route::EquipUpgrade> EQUIPUPGRADE{"EQUIPUPGRADE"};
inline constexpr Route<> SMITHY{"smithy"};
inline constexpr Route<> BACKPACK{"BACKPACK"};
inline constexpr Route<> ACTIVITY_EGG{"ACTIVITY_EGG"};
inline constexpr Route<route::Detail> DETAILINFO{"DETAILINFO"};
inline constexpr Route<route::ShowCard> SHOWCARD{"SHOWCARD"};

inline constexpr Route<int> MALL{"MALL"};  ///< The item to show, or 0.
inline constexpr Route<> ALTAR{"ALTAR"};
inline constexpr Route<> VIP{"VIP"};
inline constexpr Route<> TOPUP{"topup"};
inline constexpr Route<> FIRST_TOPUP_AWARD{"FIRST_TOPUP_AWARD"};

inline constexpr Route<> ARENA{"ARENA"};
inline constexpr Route<> BATTLEGROUND{"BATTLEGROUND"};
inline constexpr Route<> PANCRATIUM{"PANCRATIUM"};
inline constexpr Route<int> AREA{"AREA"};  ///< The tab.
inline constexpr Route<> RANKING{"RANKING"};

inline constexpr Route<> TASK{"TASK"};
inline constexpr Route<> ACTIVITY_WEEK{"ACTIVITY_WEEK"};
inline constexpr Route<> ACTIVITY_GOLD{"ACTIVITY_GOLD"};
inline constexpr Route<> DAYCHECK{"DAYCHECK"};
inline constexpr Route<> TIMINGAWARD{"TIMINGAWARD"};
inline constexpr Route<> EVERYDAYAC_LIST{"EVERYDAYAC_LIST"};
inline constexpr Route<Ref<model::EveryDayAcListObj>> ACTIVITY_CONTENT{"ACTIVITY_CONTENT"};
inline constexpr Route<> ACTIVITY_LIST{"ACTIVITY_LIST"};

inline constexpr Route<> FRIEND{"FRIEND"};
inline constexpr Route<std::optional<route::ChatTarget>> CHAT{"CHAT"};
inline constexpr Route<> EMAIL{"EMAIL"};
inline constexpr Route<int> ROLEDETAILINFO{"ROLEDETAILINFO"};      ///< The role.
inline constexpr Route<int> FRIENDDETAILINFO{"FRIENDDETAILINFO"};  ///< The role.
inline constexpr Route<> COMBAT_RECORD_LIST{"COMBAT_RECORD_LIST"};

inline constexpr Route<route::PkBarrier> PKBARRIER{"PKBARRIER"};
inline constexpr Route<int> PKBOSSINTRUSION{"PKBOSSINTRUSION"};  ///< The level.
inline constexpr Route<route::Pvp> PVP{"PVP"};
inline constexpr Route<int> PKFRIEND{"PKFRIEND"};  ///< The role.
inline constexpr Route<route::PkTreasure> PKTREASURE{"PKTREASURE"};
inline constexpr Route<int> PKTOWER{"PKTOWER"};                        ///< The tower level.
inline constexpr Route<int> PKWORLDBOSS{"PKWORLDBOSS"};                ///< The boss.
inline constexpr Route<int> PLAY_COMBAT_RECORD{"PLAY_COMBAT_RECORD"};  ///< The stored fight.
inline constexpr Route<Ref<route::CombatResult>> COMBAT_RESULT{"COMBAT_RESULT"};

}  // namespace EnterType

/// The return route: what the end of a fight sends, in order. Empty means the hall.
struct CombatCallback {
    static std::vector<Notification> data;
};

}  // namespace velmor
