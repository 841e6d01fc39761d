#pragma once

#include <string>

#include "component/layout/AnchorBox.h"
#include "core/animation/IAnimation.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace velmor::model {
class CardObj;
class SkillObj;
}  // namespace velmor::model

namespace velmor::ui {

/// The cut-in of a fatal skill: the attacker's big picture and the skill's name slide in from its side, and out again.
/// It follows the speed of the animation clock, and calls `onFinish` as it goes.
class BigSkill : public AnchorBox, public IAnimation {
public:
    static constexpr char kBackdropAtlas[] = "Skill_10003_sj";

    /// The name of the big picture of a card whose face is `resourceId`.
    static std::string artName(const std::string& resourceId) { return "big_" + resourceId; }
    /// Null when the card has no big picture.
    static TexturePtr artOf(const model::CardObj& card);

    /// The backdrop plays in `mapLayer`, under the fighters.
    BigSkill(Ref<DisplayObjectContainer> mapLayer, Ref<model::CardObj> attacker, Ref<model::SkillObj> skill,
             Callback<> onFinish, double w, double h);

    void update() override {}
    int speed() const override { return speed_; }
    void setSpeed(int speed) override;

protected:
    void initialize() override;
    void onRemovedFromStage() override;

private:
    struct Slide {
        double inset;  ///< From the attacker's side, at rest.
        double secondsIn;
        double secondsOut;
    };

    void addBackdrop();
    void addArt();
    void slideThrough(const Ref<Image>& picture, const Slide& slide, Callback<> onGone = {});

    Ref<DisplayObjectContainer> mapLayer_;
    Ref<model::CardObj> attacker_;
    Ref<model::SkillObj> skill_;
    Callback<> onFinish_;
    Ref<DisplayObject> backdrop_;
    struct Timed {
        Tween tween;
        double seconds;  ///< At speed 1.
    };
    std::vector<Timed> tweens_;
    int speed_ = 1;
};

}  // namespace velmor::ui
