/*
 * Plays the opening of a wave. Two words fly in from the sides, a burst goes off behind them after
 * 200 ms, and at 800 ms the view bubbles START_COMBAT with its wave and removes itself. Timers
 * drive the burst and the end, not the tweens, so the words' 0.3 s and 0.1 s must fit within
 * kLifetime.
 */
#include "velmor/ui/combat/CountDown.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "platform/tween/Tween.h"
#include "velmor/game/EffectClip.h"
#include "velmor/game/combat/CardViewList.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/combat/CombatParts.h"

namespace velmor::ui {
namespace {

constexpr double kBurstDelay = 200;
constexpr double kBurstFps = 40;
constexpr double kLifetime = 800;
constexpr double kSkew = 0.4;

}  // namespace

CountDown::CountDown(game::WaveStart wave, double w, double h) : AnchorBox(w, h), wave_(std::move(wave)) {
    setTouchable(false);
}

void CountDown::initialize() {
    const bool hasBoss = std::ranges::any_of(wave_.cardViewList->fighters(),
                                             [](const auto& fighter) { return fighter->cardObj()->IsBoss != 0; });
    addWord(hasBoss ? "combat_start_str_2_1" : "combat_start_str_1_1", -1);
    addWord(hasBoss ? "combat_start_str_2_2" : "combat_start_str_1_2", 1);
    after(kBurstDelay, &CountDown::addBurst);
    after(kLifetime, &CountDown::finish);
}

// The word overshoots and then settles with its inner edge on the middle. In a view 600 wide, a
// word 200 wide with side -1 has its centre at 50, flies to 295 and falls back to 200, so it ends
// at 300.
void CountDown::addWord(const std::string& picture, double side) {
    const auto word = addChild(getImage(picture));
    const double middle = width() / 2;
    const double wordWidth = word->width();
    word->centerPivot();
    word->setPosition(middle + side * (wordWidth + 50), height() / 2);
    word->setAlpha(0);
    word->setSkewX(side * kSkew);
    const auto settle = [&word = *word, rest = middle + side * wordWidth / 2] {
        Tween::to(word, 0.1).x(rest).skewX(0);
    };
    Tween::to(*word, 0.3).x(middle + side * 5).alpha(1).skewX(-side * kSkew).onComplete(owned(settle));
}

void CountDown::addBurst() {
    const auto burst = addChildAt(game::makeEffectClip(kBurstAtlas, kBurstFps), 0);
    burst->centerPivot();
    burst->setPosition(width() / 2, height() / 2 - 20);
    listen(*burst, MovieClip::COMPLETE, [&burst = *burst] { burst.removeFromParent(true); });
    playCombatSfx(*this, "combatStart");
}

void CountDown::finish() {
    // Bubbled before the removal, since a detached view has no parents to carry the event.
    bubble(game::START_COMBAT, wave_);
    removeFromParent(true);
}

}  // namespace velmor::ui
