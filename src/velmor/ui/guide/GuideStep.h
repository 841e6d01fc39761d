#pragma once

#include <functional>
#include <optional>

#include "component/GSpriteUI.h"
#include "platform/display/Touch.h"
#include "velmor/module/staticData/GuideScript.h"

namespace velmor::ui {

class GuideMask;

/// Plays a list of tutorial steps on the overlay. It is idle, waits for a step's screen, or shows a step until the
/// player has used the control in its hole.
class GuideStep : public Owner {
public:
    /// Raised on the overlay: with the progress that the server is to record; when a list has ended.
    static constexpr EventType<int> STEP_RECORD{"stepRecord"};
    static constexpr EventType<> STEP_FINISH{"stepFinish"};

    GuideStep(GSpriteUI& overlay, Stage& stage, std::function<std::string_view()> activeScreen);

    /// Replaces whatever list is running.
    void start(model::Rows<model::GuideObj> steps, int position = 0);
    /// Drops the list without a word.
    void stop();
    /// Takes away what shows, and lets every touch through. The list goes on, and the step's hole still leads on.
    void removeAll();
    /// Whether a step with a hole stops the touches outside it.
    void setBlocking(bool isBlocking);

private:
    void nextStep();
    void finish();
    void awaitScreen(const std::string& mediatorName);
    void createStep();
    void leaveStep();
    std::optional<Rect> placeHole(const model::GuideObj& step);
    void onTouch(const Touch& touch);
    void onTrigger();

    GSpriteUI& overlay_;
    Stage& stage_;
    std::function<std::string_view()> activeScreen_;

    model::Rows<model::GuideObj> steps_;
    int index_ = 0;  // of the next step to show
    bool isBlocking_ = true;
    Subscription wait_;
    Ref<GuideMask> mask_;        // null unless a step is in force
    Ref<DisplayObject> speech_;  // null unless it also shows
};

}  // namespace velmor::ui
