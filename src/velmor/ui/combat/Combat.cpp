/*
 * Puts the views of a fight over the battlefield and connects them to it. initialize builds the
 * battlefield and the controls, subscribes to the battlefield's events and then hands it to the
 * flow; from there on HP bars, banner, skills and chests follow from those events, while harm and
 * the pause between waves come in through the public methods. The buttons just dispatch requests,
 * and their look follows the player's record. A skill move may carry a callback, which is passed
 * along the cut-in until BigSkill calls it.
 */
#include "velmor/ui/combat/Combat.h"

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/game/combat/BattlefieldShake.h"
#include "velmor/game/combat/CardViewList.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/game/combat/CombatManager.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/combat/MapObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/combat/Adjust.h"
#include "velmor/ui/combat/BigSkill.h"
#include "velmor/ui/combat/CombatParts.h"
#include "velmor/ui/combat/CountDown.h"
#include "velmor/ui/combat/DropCombatCard.h"
#include "velmor/ui/combat/HP.h"
#include "velmor/ui/combat/Harm.h"
#include "velmor/ui/combat/RoundBox.h"
#include "velmor/ui/combat/SkillText.h"

namespace velmor::ui {
namespace {

constexpr double kMargin = 5;
constexpr double kHpBarGap = 3;

/// 1, or -1 for what is mirrored to face the enemy.
double facingOf(const game::CombatCard& fighter) {
    return fighter.isSelf() ? -1 : 1;
}

// The picture becomes a child of the fighter and moves with it; it takes no touches, so those
// still reach the fighter.
Ref<Image> addCentered(game::CombatCard& fighter, TexturePtr texture) {
    const auto image = fighter.addChild(make<Image>(std::move(texture)));
    image->centerPivot();
    image->setScaleX(facingOf(fighter));
    image->setTouchable(false);
    return image;
}

// Lights up behind a delay of 0.1 seconds, grows for 0.3 and fades for 0.2, then removes itself:
// 0.6 seconds in all.
void flashAnger(game::CombatCard& fighter) {
    const auto glow = addCentered(fighter, getTexture("angerSkill"));
    glow->setY(-25);
    glow->setAlpha(0);
    const auto fadeOut = [&glow = *glow] { Tween::to(glow, 0.2).alpha(0).onComplete(removalOf(glow)); };
    Tween::to(*glow, 0.3)
        .delay(0.1)
        .scaleX(1.2 * facingOf(fighter))
        .scaleY(1.2)
        .alpha(1)
        .onComplete(glow->owned(fadeOut));
}

}  // namespace

void Combat::initialize() {
    // Added first, so that the controls and all that is added later lie over it.
    battlefield_ = addChild(make<game::CombatManager>(width(), height()));
    addControls();
    hearBattlefield();
    // Last, as the battlefield announces its first fighters inside this call.
    args_.initCombatFlow(battlefield_);
}

void Combat::addControls() {
    const double inset = Config::PADDING_L + kMargin;
    speedButton_ = addChild(getIconButton("speed_btn", {}, owned([this] { dispatch(SET_COMBAT_SPEED); })),
                            {.right = inset, .bottom = kMargin});
    adjustButton_ = addChild(getIconButton("adjust_btn", {}, owned([this] { dispatch(ADJUST_COMBAT_TEAM); })),
                             {.left = inset, .bottom = kMargin});
    // A recorded fight offers no change of the team.
    adjustButton_->setVisible(!args_.isRecordMode);
    addChild(make<RoundBox>(args_.mapObj), {.left = inset, .top = kMargin});

    // Drawn once for the present values, then again whenever one of the two settings changes.
    showSettings();
    watch(args_.player->combatSpeed, &Combat::showSettings);
    watch(args_.player->combatAdjust, &Combat::showSettings);
}

void Combat::showSettings() {
    speedButton_->setSkins({getImage("adjustSpeed_" + std::to_string(args_.player->combatSpeed))});
    adjustButton_->setSkins({getImage(args_.player->combatAdjust ? "adjustTeam_selected" : "adjustTeam_up")});
}

void Combat::hearBattlefield() {
    listen(*battlefield_, game::CREATE_COMBAT_CARD_LIST, &Combat::addHpBars);
    listen(*battlefield_, game::START_COMBAT, &Combat::showStartBanner);
    listen(*battlefield_, game::PLAY_SKILL_ACTION, &Combat::announceSkill);
    listen(*battlefield_, game::CARD_DIE, &Combat::dropChest);
}

// Each bar starts half a card to the left of the fighter's origin and just below the card: a card
// of 100 by 140 puts it at (-50, 73).
void Combat::addHpBars(const game::FighterViews& fighters) {
    for (const auto& fighter : fighters) {
        const game::Card& face = fighter->card();
        fighter->ui()
            .addChild(make<HP>(fighter->cardObj(), face.cardWidth()))
            ->setPosition(-face.cardWidth() / 2, face.cardHeight() / 2 + kHpBarGap);
    }
}

/// The banner raises the event anew when it has been seen.
void Combat::showStartBanner(Event& event, const game::WaveStart& wave) {
    // Keeps the event from listeners further up until the banner has been seen.
    event.stopPropagation();
    addChild(make<CountDown>(wave, width(), height()));
}

// A move without a callback waits for nothing and gets a line of text. One with a callback holds
// up its sender, so the callback must be called: by the cut-in when the attacker has a big
// picture, else at once.
void Combat::announceSkill(const game::SkillMove& move) {
    if (move.skillObj->Type != game::kAnnouncedSkill) return;
    if (!move.callback) {
        move.attackCard->ui().addChild(make<SkillText>(*move.attackCard, *move.skillObj));
    } else if (BigSkill::artOf(*move.attackCard->cardObj())) {
        playCutIn(move);
    } else {
        move.callback();
    }
}

void Combat::playCutIn(const game::SkillMove& move) {
    game::CombatCard& attacker = *move.attackCard;
    const auto burst =
        addCentered(attacker, Manager::combatLibrary().getTexture(attacker.cardObj()->ConfigObj->ResourceId));
    playCombatSfx(*this, "castSkill");
    // Copies the move, since the reference is good just for the length of the event, while this
    // runs half a second later.
    const auto goOn = [this, move, &burst = *burst] {
        burst.removeFromParent(true);
        showBigSkill(move);
    };
    // The burst grows and fades for 0.5 seconds, and the cut-in follows. The glow of flashAnger,
    // started alongside, lasts 0.1 seconds longer.
    Tween::to(*burst, 0.5).scaleX(1.4 * facingOf(attacker)).scaleY(1.4).alpha(0).onComplete(owned(goOn));
    flashAnger(attacker);
    battlefield_->zoom(attacker.position());
}

void Combat::showBigSkill(const game::SkillMove& move) {
    const auto banner = make<BigSkill>(battlefield_->map(), move.attackCard->cardObj(), move.skillObj, move.callback,
                                       Config::SWF_W - Config::PADDING_R, Config::SWF_H);
    // Set before the banner is added, because BigSkill places its backdrop by its own x when it
    // initializes.
    banner->setX(Config::PADDING_L);
    addChild(banner);
}

void Combat::dropChest(const game::FighterDeath& death) {
    const auto drops = reawrdList_.find(death.id);
    // Deaths without an entry in the list leave no chest.
    if (drops == reawrdList_.end()) return;
    const auto chest = make<DropCombatCard>(drops->second);
    chest->setPosition(death.position);
    addChild(chest);
}

void Combat::showHarm(const model::HarmsMap& harms) {
    for (const auto& [seat, seatHarm] : harms) {
        const auto fighter = battlefield_->cardViewList()->at(seat);
        // The harm may name a seat where nobody stands; it is skipped and the others are still
        // shown.
        if (!fighter) continue;
        const auto harm = make<Harm>(*fighter, seatHarm);
        // Subscribed before start, so that a shake raised right at the start is not missed.
        listen(*harm, Harm::SCREEN_SHAKE, [this] { game::shakeBattlefield(*battlefield_); });
        harm->start();
    }
}

void Combat::showAdjustTeamUI() {
    // The layer gets the size the battlefield was made with, so the seats it works out from that
    // size match those on the battlefield, and it shares the battlefield's list of fighters.
    addChild(make<Adjust>(args_.mapObj->id, battlefield_->cardViewList(), width(), height()));
}

void Combat::adjustCombatCardPosition(int oldSeat, int newSeat) {
    battlefield_->adjustCombatCardPosition(oldSeat, newSeat);
}

}  // namespace velmor::ui
