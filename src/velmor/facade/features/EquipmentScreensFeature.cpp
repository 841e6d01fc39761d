/*
 * Opens the equip screen, the upgrade screen and the smithy. Each enter function first checks
 * whether the player may go in or whether files are missing, then gathers its data and creates the
 * screen with a route leading back: to the card list, the equip screen or the hall. The upgrade
 * effect and the smithy art are loaded on demand and listed for release under the screen that uses
 * them.
 */
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/mvc/Facade.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/equip/EquipMediator.h"
#include "velmor/mediator/equip/EquipUpgradeMediator.h"
#include "velmor/mediator/equip/SmithyMediator.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/ui/widget/FodderRing.h"

namespace velmor {
namespace {

using ui::FodderRing;
using ui::Smithy;

// Text id given to the level gate when the equip screen is requested. The smithy calls the same
// gate without one.
constexpr int kTextNeedsLevel = 3099;

model::EquipList& equipment() {
    return Notifier::proxy<model::EquipList>();
}

void enterEquip(const std::string& cardId) {
    // An empty id means that no card was chosen, and the screen then receives a null card.
    const auto card = cardId.empty() ? nullptr : Notifier::proxy<model::CardList>().getCardObj(cardId);
    // The order matters: the card is checked only after the level gate has passed. A true result
    // from CheckCardProperty::equip stops the entry.
    if (!passesLevelGate("Smithy_Level", kTextNeedsLevel) || CheckCardProperty::equip(card)) return;
    // The card id travels with the way back, so the card list can be reopened for the same card.
    createMediator(MediatorEvent::EquipMediator, {playerRole(), card, equipment().getEquipList()},
                   routeTo(EnterType::CARDLIST, cardId));
}

void openEquipUpgrade(const route::EquipUpgrade& choice) {
    // Looked up at the time of opening, which may be after a load, so a piece that no longer
    // exists by then opens nothing.
    const auto piece = equipment().getEquipObj(choice.equipId);
    if (!piece) return;
    createMediator(MediatorEvent::EquipUpgradeMediator, {piece, equipment().getEquipUpgradeList(piece->Id)},
                   routeTo(EnterType::EQUIP, choice.cardId));
}

void enterEquipUpgrade(const route::EquipUpgrade& choice) {
    // The atlas stands for both files: it is loaded together with the sound and listed with it for
    // release. When it is present the screen opens at once without a load.
    if (Manager::uiLibrary().getTextureAtlas(FodderRing::kEffectAtlas)) return openEquipUpgrade(choice);
    const auto files = RouteFiles()
                           .plainAtlas(Config::SKILL_PATH, FodderRing::kEffectAtlas)
                           .plainFile(Config::SOUND_PATH, std::string(FodderRing::kEffectSound) + ".mp3");
    // The choice is copied into the callback, because the reference parameter need not outlive
    // this call.
    EnterLoader::load({.fileArr = files}, [choice] { openEquipUpgrade(choice); });
}

void enterSmithy() {
    if (!passesLevelGate("Smithy_Level")) return;
    const auto files =
        RouteFiles().plainAtlas(Config::UI_PATH, Smithy::kAtlas).atlas(Config::BG_PATH, Smithy::kBackgroundAtlas);
    // The load also calls getListEquipmentNpc, the method whose reply updates the masters' locks
    // in StaticData. The list is therefore read inside the callback and not before the request.
    EnterLoader::load({.fileArr = files, .protocol = Protocol_AMF::getListEquipmentNpc}, [] {
        const auto& smiths = Notifier::proxy<model::StaticData>().getEquipmentrateList();
        createMediator(MediatorEvent::SmithyMediator, {playerRole(), equipment().getEquipBackpackList(), smiths},
                       routeTo(EnterType::HALL));
    });
}

}  // namespace

/// The equip screen, the upgrade screen and the smithy.
void addEquipmentScreensFeature(Facade&) {
    hub<ScreenRegistry>().add<EquipMediator>(MediatorEvent::EquipMediator);
    hub<ScreenRegistry>().add<EquipUpgradeMediator>(MediatorEvent::EquipUpgradeMediator);
    hub<ScreenRegistry>().add<SmithyMediator>(MediatorEvent::SmithyMediator);

    hub<RouteTable>().add(EnterType::EQUIP, enterEquip);
    hub<RouteTable>().add(EnterType::EQUIPUPGRADE, enterEquipUpgrade);
    hub<RouteTable>().add(EnterType::SMITHY, enterSmithy);

    // Uses the same constants as enterEquipUpgrade, so the names that are loaded and the names
    // listed for release cannot drift apart.
    hub<ReleaseTable>().add(MediatorEvent::EquipUpgradeMediator,
                            {.atlases = {FodderRing::kEffectAtlas}, .sounds = {FodderRing::kEffectSound}});
    hub<ReleaseTable>().add(MediatorEvent::SmithyMediator, {.atlases = {Smithy::kBackgroundAtlas, Smithy::kAtlas}});
}

}  // namespace velmor
