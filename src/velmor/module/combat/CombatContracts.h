#pragma once

#include "platform/event/Callback.h"
#include "velmor/module/combat/CombatObj.h"

/// The battlefield as the combat model and its script see it. `velmor/game` implements these.
namespace velmor::model {

class CardObj;
class MapObj;

/// Something that a step of an entry waits for.
class ICombatAction {
public:
    virtual ~ICombatAction() = default;

    /// Called once, when the next step may begin; the action itself may go on. Replaces an earlier function.
    virtual void addNextFunction(Callback<> next) = 0;
    /// Ends it early, if it knows how to.
    virtual void reset() {}
};

/// A fighter's view. An action that it returns belongs to the view: use it at once and do not keep it.
class ICombatCard {
public:
    virtual ~ICombatCard() = default;

    /// The move to where it strikes from. The target may be null.
    virtual ICombatAction& playSkillAction(const Ref<SkillObj>& skill, ICombatCard* target, bool isFatal) = 0;
    virtual ICombatAction& playAttackAction(int type) = 0;
    virtual ICombatAction& playStruckAction(int type) = 0;
    /// Shows exactly these from now on.
    virtual void playBuff(const BuffList& buffs) = 0;
    virtual ICombatAction& playDieAction() = 0;
    virtual ICombatAction& playResurrectionAction() = 0;
    virtual ICombatAction& playBackAction() = 0;
    virtual const Ref<CardObj>& cardObj() const = 0;
};

using CombatCards = std::vector<Ref<ICombatCard>>;

/// The fighters' views by seat, as they stand at the moment of asking.
class ICardViewList {
public:
    virtual ~ICardViewList() = default;

    /// Null for an empty seat.
    virtual Ref<ICombatCard> fighterOn(int seat) const = 0;
    virtual CombatCards fighters() const = 0;
};

/// Shows a cast. Its next function is called when the targets are struck, and its struck-finish function when all is
/// over; either may be called inside `castSkll`.
class ICombatSkill : public ICombatAction {
public:
    virtual void castSkll(const CombatCards& attackers, const CombatCards& struck, const Ref<SkillObj>& skill) = 0;
    virtual void addStruckFinishFunction(Callback<> finish) = 0;
};

using SeatMap = std::map<int, Ref<CardObj>>;

enum class EntryMode {
    pve = 1,  ///< The player's side appears and walks to the enemy.
    pvp,      ///< Both sides drop in together.
};

class ICombatManager {
public:
    virtual ~ICombatManager() = default;

    /// Builds the field and plays the first wave's entry, which ends in the view event "startCombat".
    virtual void initCombat(Ref<MapObj> mapObj, const SeatMap& seats, EntryMode mode) = 0;
    /// The enemies go, and the player's side walks on to that wave.
    virtual void leaveCombat(int nextWave) = 0;
    /// The enemies of the map come in once the walk is over, and "startCombat" follows.
    virtual void nextCombat(const SeatMap& seats) = 0;
    virtual void removeAllCard() = 0;
};

}  // namespace velmor::model
