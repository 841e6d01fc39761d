#pragma once

#include "velmor/game/card/Card.h"
#include "velmor/module/combat/CombatContracts.h"

namespace velmor::game {

class BaseAction;
class BuffView;
class WalkAction;

/// A fighter on the battlefield, centred on its origin: the face, then the buff, HP and top layers.
class CombatCard : public GSprite, public model::ICombatCard {
public:
    CombatCard(Ref<model::CardObj> cardObj, Point seatCenter);

    model::ICombatAction& playSkillAction(const Ref<model::SkillObj>& skill, model::ICombatCard* target,
                                          bool isFatal) override;
    model::ICombatAction& playAttackAction(int type) override;
    model::ICombatAction& playStruckAction(int type) override;
    void playBuff(const model::BuffList& buffs) override;
    model::ICombatAction& playDieAction() override;
    model::ICombatAction& playResurrectionAction() override;
    model::ICombatAction& playBackAction() override;
    void playIntoAction();
    void playStartWalkAction();
    void playStopWalkAction();

    const Ref<model::CardObj>& cardObj() const override { return card_->cardObj(); }
    bool isSelf() const;
    Card& card() const { return *card_; }
    BuffView& buffView() const { return *buffView_; }
    /// For the HP bar and the skill's name; shown only while a wave is fought.
    GSprite& ui() const { return *ui_; }
    GSprite& top() const { return *top_; }

    /// The size of the whole view as it was built, art included.
    double cardWidth() const { return builtSize_.width; }
    double cardHeight() const { return builtSize_.height; }

    /// Where it walks back to.
    Point seatCenter() const { return seatCenter_; }
    void moveToSeat(Point center);
    /// Puts the face upright and back on the origin, with its pivot on the frame's centre.
    void reset();

protected:
    void onDispose() override;

private:
    /// Keeps the action for as long as it runs.
    template <class Action>
    Ref<Action> start(Ref<Action> action);
    /// A move or an attack of the fighter's own cuts its reaction short; a further blow or a walk lets it play out.
    void endStruckAction();

    Ref<Card> card_;
    Ref<BuffView> buffView_;
    Ref<GSprite> ui_;
    Ref<GSprite> top_;
    Size builtSize_;
    Point seatCenter_;
    std::vector<Ref<BaseAction>> actions_;
    Ref<BaseAction> struckAction_;
    Ref<WalkAction> walkAction_;
};

}  // namespace velmor::game
