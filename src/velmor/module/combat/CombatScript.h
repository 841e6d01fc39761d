#pragma once

#include "platform/event/EventDispatcher.h"
#include "velmor/module/combat/CombatContracts.h"

namespace velmor::model {

/// Plays one record entry at a time, in eight steps, and keeps the fighters' HP and deaths in step with it. Seats
/// without a view are passed over.
class CombatScript : public EventDispatcher {
public:
    /// Harms to be shown as numbers.
    static constexpr EventType<HarmsMap> PLAY_STRUCK_ACTION{"playStruckAction"};
    /// The entry is over. Never raised inside `start`.
    static constexpr EventType<> COMPLETE{"complete"};

    CombatScript(Ref<const ICardViewList> cardViewList, Ref<ICombatSkill> skllView);

    void start(CombatObj entry);
    /// Ends the wave: every fighter loses its buffs.
    void stop();
    bool isCombating() const { return isCombating_; }

    void playResurrectionAction(int seat);
    void playDieAction(int seat);

private:
    void next();
    void playInitBuffSkill();
    void playAngerSkill();
    void playSkillAction();
    void playAttackAction();
    void playCastSkill();
    void playStruckAction();
    void playAttackerBackAction();
    void playAttackerDieAction();
    void finish();

    /// The fighter on `sparedSeat` does not die yet. False when there was no harm item to deal.
    bool deal(const HarmsMap& harms, int sparedSeat = 0);
    void setBuffs();

    Ref<const ICardViewList> cardViewList_;
    Ref<ICombatSkill> skllView_;
    CombatObj entry_;
    /// Null also when its view or its skill is unknown: the harms are then dealt without a show.
    Ref<ICombatCard> actor_;
    CombatCards struck_;
    Subscription pause_;
    int step_ = -1;
    bool isCombating_ = false;
};

}  // namespace velmor::model
