/*
 * Connects the hall's buttons to the rest of the game. Plain route changes come from a table that
 * onRegister walks through, while events that carry data or send something have handlers of their
 * own. Sound levels are both stored and announced, and chat lines come in by notification.
 */
#include "velmor/mediator/hall/HallMediator.h"

#include "core/utils/CookieStore.h"
#include "velmor/events/ChatEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/HallEvent.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/SoundCommandEvent.h"

namespace velmor {
namespace {

/// An event that takes a route without arguments.
struct Door {
    // Has no data type, so only events without a payload fit in the table.
    EventType<> event;
    std::string_view route;
};

// Adding a plain route to the hall takes just one more row here. Event and route names need not
// match: CARD enters CARDLIST, ITEM enters BACKPACK and GET_GOLD enters DAYCHECK.
constexpr Door kDoors[] = {
    {HallEvent::BARRIER, EnterType::BARRIER.name},
    {HallEvent::ARENA, EnterType::ARENA.name},
    {HallEvent::TOWER, EnterType::TOWER.name},
    {HallEvent::BATTLEGROUND, EnterType::BATTLEGROUND.name},
    {HallEvent::PANCRATIUM, EnterType::PANCRATIUM.name},
    {HallEvent::AREA, EnterType::AREA.name},
    {HallEvent::SMITHY, EnterType::SMITHY.name},
    {HallEvent::ALTAR, EnterType::ALTAR.name},
    {HallEvent::MALL, EnterType::MALL.name},
    {HallEvent::CARD, EnterType::CARDLIST.name},
    {HallEvent::FORMATION, EnterType::FORMATION.name},
    {HallEvent::ITEM, EnterType::BACKPACK.name},
    {HallEvent::TASK, EnterType::TASK.name},
    {HallEvent::RANKING, EnterType::RANKING.name},
    {HallEvent::FRIEND, EnterType::FRIEND.name},
    {HallEvent::CHAT, EnterType::CHAT.name},
    {HallEvent::GET_GOLD, EnterType::DAYCHECK.name},
    {HallEvent::ACTIVITY_GIFT, EnterType::ACTIVITY_LIST.name},
    {HallEvent::ACTIVITY_EVERY_DAY, EnterType::EVERYDAYAC_LIST.name},
    {HallEvent::WEEK_ACTIVITY, EnterType::ACTIVITY_WEEK.name},
    {HallEvent::GOLD_ACTIVITY, EnterType::ACTIVITY_GOLD.name},
    {HallEvent::EGG, EnterType::ACTIVITY_EGG.name},
    {HallEvent::EMAIL, EnterType::EMAIL.name},
    {HallEvent::TIMING_AWARD, EnterType::TIMINGAWARD.name},
    {HallEvent::TOPUP, EnterType::TOPUP.name},
    {HallEvent::TOPUP_AWARD, EnterType::FIRST_TOPUP_AWARD.name},
    {HallEvent::VIP, EnterType::VIP.name},
    {HallEvent::HANDBOOK, EnterType::HANDBOOK.name},
    {HallEvent::ANNOUNCEMENT, EnterType::ANNOUNCEMENT.name},
};

// Does two things with a level: the cookie keeps it under a key made from the sound type, and
// SOUND_VOL announces it to listeners. Leaving out the first would lose the stored setting,
// leaving out the second would leave listeners uninformed of the change.
void setVolume(SoundType type, double vol) {
    CookieStore::put(volumeCookie(type), vol);
    Notifier::send(SOUND_VOL, {type, vol});
}

}  // namespace

void HallMediator::onRegister() {
    // Each handler captures its own copy of the row, so it does not depend on the loop variable
    // after registration.
    for (const Door& door : kDoors) listen(view(), door.event, [door] { enter(door.route); });

    listen(view(), HallEvent::UPGRADE_RANK,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::upRank, .isLoading = true}); });
    listen(view(), HallEvent::INVITATION_CODE, [](const std::string& code) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::invitationCode, .data = {code}, .isLoading = true});
    });
    // Despite its name, the switch event carries a level as a double, which is stored and sent as
    // it comes, without a range check here.
    listen(view(), HallEvent::MUSIC_SWITCH, [](double vol) { setVolume(SoundType::music, vol); });
    listen(view(), HallEvent::SFX_SWITCH, [](double vol) { setVolume(SoundType::sfx, vol); });
    // Only announces that the role leaves; this handler neither changes the route nor touches the
    // view.
    listen(view(), HallEvent::LOGOUT, [] { send(ROLE_LEAVE); });
    // The line is dereferenced at once, so the notification must carry a chat object.
    addEvent(SHOW_CHAT_CONTENT, [this](const Ref<model::ChatObj>& line) { view().showChatContent(*line); });
}

}  // namespace velmor
