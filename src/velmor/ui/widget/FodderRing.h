#pragma once

#include <vector>

#include "component/layout/AnchorBox.h"

namespace velmor::ui {

class BaseThumb;

/// What is to be upgraded, on its halo and over its experience bar, amid six fodder slots. The slots run anticlockwise
/// from the top. The corners are free for the screen's own labels.
class FodderRing : public AnchorBox {
public:
    static constexpr int kSlotCount = 6;
    static constexpr double kWidth = 430;
    static constexpr double kHeight = 440;
    /// The route of a screen with a ring loads these into the UI library.
    static constexpr char kEffectAtlas[] = "Skill_9997_sj";
    static constexpr char kEffectSound[] = "sound_9997_sj";

    /// `focus` is the point of `subject`, in its own space, on which the finish is centred.
    FodderRing(const Ref<Control>& subject, Point focus, const Ref<Control>& expBar);

    /// Puts the tiles into the first slots, as "fodder_0" and so on, and empties the rest.
    void setFodder(std::vector<Ref<BaseThumb>> tiles);
    /// Plays the effect and its sound while the tiles fly into the subject. When `onFinished` runs the slots are empty.
    void playFinish(Callback<> onFinished, double fadeInSeconds = 0);

private:
    void flyIn(const Callback<>& onArrived);

    Point focus_;
    std::vector<Ref<BaseThumb>> tiles_;
};

}  // namespace velmor::ui
