/*
 * Registers the alert screens and the routes that lead to announcements, the first top-up offer
 * and the card reveal. Each route fetches what it needs through EnterLoader and opens its alert or
 * screen in the callback, so nothing appears before its art or data is there. The reveal also has
 * a release row, which lists the art and sound that its route loads.
 */
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/alert/ShowCardMediator.h"
#include "velmor/mediator/alert/TipsInfoMediator.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

// The id under which the offer's gift is looked up in the Gift model.
constexpr int kFirstTopUpGift = 1048;

// With onlyWhenNew set, a false isShowNotice ends the route before any request is made; without it
// the notices are always requested.
void enterAnnouncement(bool onlyWhenNew) {
    if (onlyWhenNew && !Notifier::proxy<model::StaticData>().staticObj()->isShowNotice) return;
    EnterLoader::load({.protocol = Protocol_AMF::notice},
                      [](const Reply& reply) { showAlert({.kind = AlertEvent::ANNOUNCEMENT, .notices = reply.data}); });
}

void enterFirstTopUpAward() {
    EnterLoader::load({.fileArr = RouteFiles().file(Config::UI_PATH, "firstTopupAward.png")}, [] {
        showAlert(
            {.kind = AlertEvent::FIRST_TOPUP, .gift = Notifier::proxy<model::Gift>().getGiftObj(kFirstTopUpGift)});
    });
}

// The card is looked up before loading, so an unknown config id opens nothing and loads nothing.
// The callback takes copies of the type and the card, because the reveal parameter is only a
// reference and the load may finish after this function has returned.
void enterShowCard(const route::ShowCard& reveal) {
    const auto card = Notifier::proxy<model::Card>().getCardConfigObj(reveal.cardConfigId);
    if (!card) return;
    const RouteFiles files = RouteFiles()
                                 .atlas(Config::SKILL_PATH, "Skill_9999_sj")
                                 .atlas(Config::SKILL_PATH, "Skill_10001_sj")
                                 .atlas(Config::SKILL_PATH, "Skill_10000_sj")
                                 .file(Config::INTERFACE_SOUND_PATH, "showCardMusic.mp3")
                                 .plainAtlas(Config::UI_PATH, "showCard");
    EnterLoader::load({.fileArr = files}, [type = reveal.type, card] {
        createMediator(MediatorEvent::ShowCardMediator, {type, card});
    });
}

}  // namespace

/// The notices, the first top-up offer, the floating gains and the card reveal.
void addAlertFeature(Facade&) {
    hub<ScreenRegistry>().add<TipsInfoMediator>(MediatorEvent::TipsInfoMediator);
    hub<ScreenRegistry>().add<ShowCardMediator>(MediatorEvent::ShowCardMediator);
    // Keep this row in step with the files in enterShowCard. Names stand here without folder or
    // extension: showCardMusic.mp3 is listed as showCardMusic.
    hub<ReleaseTable>().add(
        MediatorEvent::ShowCardMediator,
        {.atlases = {"Skill_9999_sj", "Skill_10001_sj", "Skill_10000_sj", "showCard"}, .sounds = {"showCardMusic"}});
    hub<RouteTable>().addPublic(EnterType::ANNOUNCEMENT, enterAnnouncement);
    hub<RouteTable>().add(EnterType::FIRST_TOPUP_AWARD, enterFirstTopUpAward);
    hub<RouteTable>().add(EnterType::SHOWCARD, enterShowCard);
}

}  // namespace velmor
