/*
 * Sets up a wave of a fight from the server's reply. MEnterCombatCommand first names the pictures
 * the wave will show, queues its files and, once they are loaded, goes on to enterWave; there the
 * record, boxes, fighters and drops go into the combat model. The wave then opens the combat
 * screen or continues on the one that stands, and after that the drops are sent out.
 */
#include "velmor/command/combat/EnterCombatCommand.h"

#include "core/Manager.h"
#include "velmor/Config.h"
#include "velmor/command/combat/WaveFiles.h"
#include "velmor/command/combat/WavePictures.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/events/SoundCommandEvent.h"
#include "velmor/game/combat/IntoAnimations.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/combat/Combat.h"

namespace velmor {
namespace {

constexpr char kCardBatch[] = "cardList";
constexpr char kSkillBatch[] = "skillList";
constexpr double kPauseAfterLoading = 200;
/// The mobile build waits for a wave's skill effects; any other loads them while the wave plays.
constexpr bool kPreloadsSkills = Config::DEVICE == 3;

model::CountItem cardReward(const Value& id, int num = 1) {
    return {.card = Notifier::proxy<model::Card>().getCardConfigObj(id.asInt()), .num = num};
}

model::CountItem itemReward(const Value& id, int num = 1) {
    return {.item = model::lookUp(Notifier::proxy<model::Item>().getItemDict(), id.asInt()), .num = num};
}

// Maps seat to picture id. With formation naming card "501" and cardList["501"] holding Position
// 4, faces[4] gets the ResourceId of that card's Cid. A Cid without a definition leaves no entry.
std::map<int, std::string> facesBySeat(const Value& reply) {
    std::map<int, std::string> faces;
    for (const Value& id : reply["formation"].items()) {
        const Value& entry = reply["cardList"][id.asText()];
        if (const auto definition = Notifier::proxy<model::Card>().getCardConfigObj(entry["Cid"].asInt())) {
            faces[entry["Position"].asInt()] = definition->ResourceId;
        }
    }
    return faces;
}

/// Besides what its record shows, a wave that brings the fighters of a fight between computer and player onto the
/// field has them appear out of a flash.
void nameShownPictures(const Value& reply) {
    const auto& combat = Notifier::proxy<model::Combat>();
    std::set<std::string> shown = picturesShownBy(facesBySeat(reply), combat.readRecord(reply["record"]));
    if (!combat.hasBattlefield() && combat.entryMode() == model::EntryMode::pve) {
        shown.insert(game::PVEIntoAnimation::kFlashAtlas);
    }
    Manager::combatLibrary().willShow(shown);
}

// Type is compared as text: "0" is a card, "1" an item, and anything else gives an empty
// CountItem.
model::CountItem boxContent(const Value& entry) {
    const std::string type = entry["Type"].asText();
    if (type == "0") return cardReward(entry["Id"], entry["Num"].asInt());
    if (type == "1") return itemReward(entry["Id"], entry["Num"].asInt());
    return {};
}

}  // namespace

void MEnterCombatCommand::execute(const Value& reply) {
    const auto player = playerRole();
    if (reply.isNone() || !player) return;
    nameShownPictures(reply);
    WaveFiles files(reply);
    files.addCardArt();
    if (kPreloadsSkills) files.addSkills();
    // Nothing to load means no callback to wait for, so the wave starts at once, without the
    // pause.
    if (files.paths().empty()) return enterWave(reply);

    // Loading and the pause take time, in which the player may log out. The role held since the
    // reply came is compared with the current one, and a wave for another role is dropped. The
    // captured self keeps the command alive until then.
    const auto enterForSamePlayer = [this, self = shared_from_this(), reply, player] {
        if (player == playerRole()) enterWave(reply);
    };
    Manager::combatLibrary().addEnqueue(kCardBatch, files.paths(), owned([this, enterForSamePlayer] {
                                            after(kPauseAfterLoading, enterForSamePlayer);
                                        }));
}

void EnterCombatCommand::enterWave(const Value& reply) {
    auto& combat = proxy<model::Combat>();
    combat.initCombat(reply["record"], reply["group"].asInt(), reply["winTeam"].asInt(), reply["awardExp"].asInt(),
                      reply["awardGold"].asInt());
    if (reply["box"].isTrue()) readBoxes(reply["box"]);
    seatFighters(reply);
    const DropsMap drops = readDrops(reply["reward"]);

    // A server that still remembers a broken-off fight may answer its first request with a later wave.
    if (combat.groupID() == 1 || !combat.hasBattlefield()) {
        openScreen();
    } else {
        combat.retNextCombat();
    }
    send(COMBAT_REWARD_DATA, drops);

    // Skills were already queued with the card art where the build preloads them. Elsewhere they
    // are queued now, with no callback, so the wave does not wait for them.
    if (kPreloadsSkills) return;
    WaveFiles files(reply);
    files.addSkills();
    Manager::combatLibrary().addEnqueue(kSkillBatch, files.paths());
}

void EnterCombatCommand::readBoxes(const Value& box) {
    std::vector<model::CountItem> others;
    for (const Value& entry : box["random"].items()) others.push_back(boxContent(entry));
    proxy<model::Combat>().addBoxList(boxContent(box["goods"]), std::move(others));
}

/// A card that the table lacks leaves its seat empty.
void EnterCombatCommand::seatFighters(const Value& reply) {
    auto& combat = proxy<model::Combat>();
    const auto pieces = proxy<model::EquipList>().createEquipDict(reply["equipment"]);
    for (const Value& id : reply["formation"].items()) {
        const Value& entry = reply["cardList"][id.asText()];
        // A fighter already in the fight is found here and reused, so a card object is created
        // only for a newcomer.
        Ref<model::CardObj> fighter = combat.getCombatCardObj(id.asText());
        if (!fighter) {
            const auto card = proxy<model::Card>().createCardObj(entry["Id"].asText(), entry[0].asInt(), entry, pieces);
            if (!card) continue;
            fighter = combat.addCombatCardObj(card, entry);
        }
        fighter->MaxHP = entry["TotalHP"].asInt();
        // A dead fighter gets its new MaxHP but not InitHP, which would put health back on it.
        if (!fighter->IsDie) fighter->HP = entry["InitHP"].asInt();
        if (fighter->Id == reply["friendCardId"].asText() && !combat.isRecordMode()) takeHelper(fighter, reply);
    }
}

// The fighter takes the friend's id as Rid, which a later pve request sends along with the
// helper's seat, and joins the formation with IsCaptain at 0.
void EnterCombatCommand::takeHelper(const Ref<model::CardObj>& fighter, const Value& reply) {
    proxy<model::Combat>().setFriendData(reply["friendName"].asText(), fighter);
    fighter->Rid = reply["friendId"].asInt();
    fighter->IsCaptain = 0;
    proxy<model::Formation>().addFormationCardObj(fighter);
}

// A drop is entered twice: under its enemy, for the COMBAT_REWARD_DATA message, and in the fight's
// award list. An enemy "7" listed under both card and item gets two entries, the card first.
DropsMap EnterCombatCommand::readDrops(const Value& reward) {
    DropsMap drops;
    const auto add = [&drops](const std::string& enemyId, const model::CountItem& drop) {
        // An id without a definition goes into neither.
        if (!drop.hasDefinition()) return;
        drops[enemyId].push_back(drop);
        proxy<model::Combat>().addAwardList(drop);
    };
    for (const auto& [enemyId, cardId] : reward["card"].entries()) add(enemyId, cardReward(cardId));
    for (const auto& [enemyId, item] : reward["item"].entries()) add(enemyId, itemReward(item["Id"]));
    return drops;
}

void EnterCombatCommand::openScreen() {
    auto& combat = proxy<model::Combat>();
    const auto player = playerRole();
    // initCombatFlow is handed to the screen as a callback, not run here.
    createMediator(MediatorEvent::CombatMediator, {.player = player,
                                                   .mapObj = combat.mapObj(),
                                                   .initCombatFlow = combat.owned(&model::Combat::initCombatFlow),
                                                   .isRecordMode = combat.isRecordMode()});
    send(STOP_MUSIC, "hallMusic");
    send(PLAY_MUSIC, {"combatMusic", Manager::combatLibrary().getSound("combatMusic")});
    send(NET_LOADING_REMOVE_VIEW);
    player->IsCombating = true;
}

}  // namespace velmor
