#pragma once

#include "velmor/events/CombatEvent.h"
#include "velmor/module/IModule.h"
#include "velmor/module/combat/CombatContracts.h"
#include "velmor/module/combat/RecordReader.h"

namespace velmor::model {

class CombatScript;

/// One fight from its set-up to its end. The server has decided it: this plays each wave's record back, entry by entry,
/// and then chooses between the result, the next wave and a pause.
class Combat : public IModule {
public:
    static constexpr std::string_view NAME = "combat";

    void reset(RecordReader reader);
    /// Nothing: every fight starts with `setCombatData`, and a logout puts a running fight away itself.
    void removeAll() override {}

    /// Begins a fight. Its set-up, map, awards and helping friend can still be read after `leaveCombat`.
    void setCombatData(CombatSetup setup);
    /// Takes a wave's values from its reply.
    void initCombat(const Value& record, int groupID, int winTeam, int awardExp, int awardGold);
    /// Binds the battlefield, which brings the fighters in.
    void initCombatFlow(Ref<ICombatManager> battlefield);
    bool hasBattlefield() const { return battlefield_ != nullptr; }
    /// Plays the wave's record.
    void startCombat(const CombatStage& stage);
    /// The enemies go while the next wave is asked for, and the new ones come when it is there.
    void askNextCombat();
    void retNextCombat();
    void resurrectionCombatCard(int seat);
    void leaveCombat();

    CombatType type() const { return setup_.type; }
    /// How the first wave's fighters appear.
    EntryMode entryMode() const;
    /// A wave's record as `initCombat` reads it, for what must be ready before the wave opens.
    CombatRecord readRecord(const Value& record) const { return reader_.read(record); }
    int id() const { return setup_.id; }
    bool isRecordMode() const { return setup_.isPlayCombatRec; }
    const std::optional<NextWaveRequest>& nextAskCombatData() const { return setup_.nextAskCombatData; }
    const Ref<MapObj>& mapObj() const { return mapObj_; }
    int groupID() const { return groupID_; }
    int winTeam() const { return winTeam_; }
    int awardExp() const { return awardExp_; }
    int awardGold() const { return awardGold_; }
    /// Whether waves follow each other without a pause. Read when a wave ends.
    void setCombatAdjust(bool goesOn) { combatAdjust_ = goesOn; }

    /// Null for an Id that is not registered.
    Ref<CardObj> getCombatCardObj(const std::string& id) const { return lookUp(fighters_, id); }
    /// Seats the card as its entry of the reply says, unless a fighter has that Id already. Returns the fighter.
    Ref<CardObj> addCombatCardObj(const Ref<CardObj>& card, const Value& entry);

    void addAwardList(const CountItem& drop);
    void addBoxList(CountItem goods, std::vector<CountItem> others);

    void setFriendData(std::string name, Ref<CardObj> card);
    void removeFriendData() { setFriendData({}, nullptr); }
    const std::string& friendName() const { return friendName_; }
    /// Null without a helping friend.
    const Ref<CardObj>& friendCardObj() const { return friendCardObj_; }

    /// Holds the latest amounts of a role section back until the fight is over, and drops its other keys.
    void addBaseProperty(const Value& roleSection);
    const Value& getBasePropertyObj() const { return baseProperty_; }

private:
    SeatMap seatMap() const;
    const CombatObj* nextEntry();
    void nextRound();
    void endWave();
    void showResult();
    void rewind();

    RecordReader reader_;
    CombatSetup setup_;
    Ref<MapObj> mapObj_;
    Dict<CardObj, std::string> fighters_;
    CombatSpoils spoils_;
    bool combatAdjust_ = false;

    CombatRecord record_;
    int entryIndex_ = 0;  // within the round `mapObj_->record_index`
    int groupID_ = 0;
    int winTeam_ = 0;
    int awardExp_ = 0;
    int awardGold_ = 0;

    Ref<ICombatManager> battlefield_;
    Ref<CombatScript> script_;
    Subscription resultDelay_;

    std::string friendName_;
    Ref<CardObj> friendCardObj_;
    Value baseProperty_ = Value::map();
};

}  // namespace velmor::model
