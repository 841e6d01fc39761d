#pragma once

#include "core/animation/AnimationItem.h"
#include "platform/display/MovieClip.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/game/combat/skill/SkillView.h"

namespace velmor::game {

/// What one phase of a skill shows and sounds like.
struct PhaseEffect {
    std::string name;  ///< The atlas, and its files.
    std::vector<std::string> files;
    int fps = 0;  ///< At speed 1.
    double scale = 1;
    std::string sound;
    std::string soundFile;
    int times = 0;  ///< Loops; for a flight, its milliseconds.
    Point offset;   ///< As on an enemy.
    bool needsFlip = false;
};

/// Plays one phase of a cast on the skill view, which holds it.
class SkillBase : public AnimationItem {
public:
    /// The phase is over. Raised once, perhaps inside `init`.
    static constexpr EventType<> NEXT{"next"};

    explicit SkillBase(SkillView& layer) : layer_(layer) {}

    /// An effect that is not loaded is fetched for later casts, and its phase passes unseen.
    void init(const FighterViews& fighters, const PhaseEffect& effect);

protected:
    virtual void build(const FighterViews& fighters) = 0;

    SkillView& layer() const { return layer_; }
    const PhaseEffect& effect() const { return effect_; }

    /// A clip at the clock's present speed, unscaled.
    Ref<MovieClip> addClip(Point position);
    /// The same, centred on the position and at the effect's scale.
    Ref<MovieClip> addCenteredClip(Point position, bool isMirrored);
    /// The point moved by the effect's offset, which is mirrored on the player's side.
    Point offsetFrom(Point point, bool isOwnSide) const;
    /// The loops of all such clips count together toward the effect's `times`, and then the phase ends.
    void countLoopsOf(MovieClip& clip);
    void retimeClips();
    void playSound();

    /// Removes the clips and leaves the clock.
    void clear();
    /// `clear`, and then `NEXT`.
    void finish();

private:
    SkillView& layer_;
    PhaseEffect effect_;
    std::vector<Ref<MovieClip>> clips_;
    int loopCount_ = 0;
};

}  // namespace velmor::game
