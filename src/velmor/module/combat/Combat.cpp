/*
 * Plays a fight the server has already decided. setCombatData prepares the fight, initCombat loads
 * a wave's record, initCombatFlow binds the battlefield, and startCombat creates a script that
 * plays one entry at a time. The script's COMPLETE event leads back to nextRound until the record
 * runs out, and endWave then moves on to the result or the next wave. The position in the record
 * is shared between mapObj_, which holds the round, and entryIndex_.
 */
#include "velmor/module/combat/Combat.h"

#include "velmor/GameConfig.h"
#include "velmor/events/EnterType.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/combat/CombatScript.h"
#include "velmor/module/combat/MapObj.h"

namespace velmor::model {
namespace {

constexpr double kResultDelay = 1000;
constexpr std::string_view kHeldBackKeys[] = {"Money", "Gold", "Exp", "Stamina", "Honour"};

}  // namespace

void Combat::reset(RecordReader reader) {
    reader_ = std::move(reader);
    baseProperty_ = Value::map();
}

void Combat::setCombatData(CombatSetup setup) {
    setup_ = std::move(setup);
    mapObj_ = make<MapObj>(setup_.id, setup_.map_id);
    fighters_.clear();
    spoils_ = {};
    entryIndex_ = 0;
}

void Combat::initCombat(const Value& record, int groupID, int winTeam, int awardExp, int awardGold) {
    record_ = reader_.read(record);
    groupID_ = groupID;
    winTeam_ = winTeam;
    awardExp_ = awardExp;
    awardGold_ = awardGold;
}

void Combat::initCombatFlow(Ref<ICombatManager> battlefield) {
    battlefield_ = std::move(battlefield);
    battlefield_->initCombat(mapObj_, seatMap(), entryMode());
}

EntryMode Combat::entryMode() const {
    return id() == GameConfig::PVPID ? EntryMode::pvp : EntryMode::pve;
}

void Combat::startCombat(const CombatStage& stage) {
    // A start that arrives after leaveCombat has no battlefield and is ignored.
    if (!battlefield_) return;
    script_ = make<CombatScript>(stage.cardViewList, stage.skllView);
    listen(*script_, CombatScript::COMPLETE, &Combat::nextRound);
    listen(*script_, CombatScript::PLAY_STRUCK_ACTION, [](const HarmsMap& harms) { send(COMBAT_HARM_DATA, harms); });
    nextRound();
}

void Combat::nextRound() {
    // While an entry is still playing, its COMPLETE event will come back here, so the record must
    // not advance yet.
    if (script_->isCombating()) return;
    if (const CombatObj* entry = nextEntry()) return script_->start(*entry);
    endWave();
}

const CombatObj* Combat::nextEntry() {
    // entryIndex_ returns to 0 only when the loop moves to another round, so a call resumes where
    // the last one stopped. Rounds of 2 and 1 entries give (0,0), (0,1), (1,0) and then null;
    // empty rounds are skipped. The pointer refers into record_ and lasts until that is replaced
    // or cleared.
    for (int round = mapObj_->record_index; round < std::ssize(record_); ++round, entryIndex_ = 0) {
        if (entryIndex_ >= std::ssize(record_[round])) continue;
        mapObj_->record_index = round;
        return &record_[round][entryIndex_++];
    }
    return nullptr;
}

void Combat::endWave() {
    // The next wave's record is read from its first entry, so both halves of the position go back
    // to zero.
    rewind();
    script_->stop();
    unlisten(*script_, CombatScript::COMPLETE);
    // A fight that has no request for a further wave is over, whatever wave number its reply gave.
    if (groupID_ >= setup_.group || winTeam_ == kEnemyTeam || !setup_.nextAskCombatData) {
        resultDelay_ = after(kResultDelay, &Combat::showResult);
    } else {
        // A replayed fight never stops for a team adjustment, whatever combatAdjust_ says.
        send(combatAdjust_ || isRecordMode() ? NEXT_COMBAT : COMBAT_ADJUST_TEAM);
    }
}

void Combat::rewind() {
    mapObj_->record_index = 0;
    entryIndex_ = 0;
}

void Combat::showResult() {
    battlefield_->removeAllCard();
    enter(EnterType::COMBAT_RESULT, make<route::CombatResult>(route::CombatResult{winTeam_, id(), spoils_}));
}

void Combat::askNextCombat() {
    // Enemies of the finished wave must go before new ones register: seatMap would otherwise seat
    // them again, and a reused Id would return the old fighter.
    std::erase_if(fighters_, [](const auto& fighter) { return !fighter.second->IsSelf; });
    if (battlefield_) battlefield_->leaveCombat(groupID_ + 1);
}

void Combat::retNextCombat() {
    if (battlefield_) battlefield_->nextCombat(seatMap());
}

void Combat::resurrectionCombatCard(int seat) {
    if (script_) script_->playResurrectionAction(seat);
}

void Combat::leaveCombat() {
    // Cancelling comes first, since a pending showResult would use the battlefield released below.
    resultDelay_.cancel();
    fighters_.clear();
    record_.clear();
    battlefield_ = nullptr;
    script_ = nullptr;
    groupID_ = setup_.group = entryIndex_ = winTeam_ = 0;
    baseProperty_ = Value::map();
}

SeatMap Combat::seatMap() const {
    SeatMap seats;
    for (const auto& [id, fighter] : fighters_) seats[fighter->Position] = fighter;
    return seats;
}

Ref<CardObj> Combat::addCombatCardObj(const Ref<CardObj>& card, const Value& entry) {
    // emplace keeps an existing fighter, so a repeated Id returns that one and leaves the passed
    // card unchanged.
    const auto [fighter, isNew] = fighters_.emplace(entry["Id"].asText(), card);
    if (isNew) {
        card->Id = fighter->first;
        card->setBuffId(entry["BuffId"].asInt());
        card->Position = entry["Position"].asInt();
        // The side follows from the seat number, and askNextCombat later relies on it to tell whom
        // to keep.
        card->IsSelf = card->Position <= GameConfig::PLAYER_ZY_ID;
    }
    return fighter->second;
}

void Combat::addAwardList(const CountItem& drop) {
    // Equal drops merge into one award: three of the same item give num 3. A drop counts as one
    // whatever its own num is.
    for (CountItem& award : spoils_.awardList) {
        if (award.card != drop.card || award.item != drop.item) continue;
        ++award.num;
        return;
    }
    spoils_.awardList.push_back({.card = drop.card, .item = drop.item, .num = 1});
}

void Combat::addBoxList(CountItem goods, std::vector<CountItem> others) {
    spoils_.goods = std::move(goods);
    spoils_.boxList = std::move(others);
}

void Combat::setFriendData(std::string name, Ref<CardObj> card) {
    friendName_ = std::move(name);
    friendCardObj_ = std::move(card);
}

void Combat::addBaseProperty(const Value& roleSection) {
    for (const std::string_view key : kHeldBackKeys) {
        // A later section overwrites the amounts it carries, while a key it lacks keeps its
        // earlier amount.
        if (roleSection.has(key)) baseProperty_.set(key, roleSection[key]);
    }
}

}  // namespace velmor::model
