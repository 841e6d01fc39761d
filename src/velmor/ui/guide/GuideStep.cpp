/*
 * Runs a list of steps one at a time. start leads to nextStep, which clears the last step and then
 * finishes, waits for the lifecycle event of the step's screen, or calls createStep. That puts up
 * the mask and the speech, and a BUTTON_TRIGGER on the stage that the mask passes leads back to
 * nextStep. The flags ISING and ISLOCK and the map lock reach beyond this class, so the order in
 * which they are set and released matters.
 */
#include "velmor/ui/guide/GuideStep.h"

#include <algorithm>

#include "component/ComponentEvent.h"
#include "component/GList.h"
#include "core/text/Langage.h"
#include "platform/display/Stage.h"
#include "platform/value/Text.h"
#include "velmor/Config.h"
#include "velmor/events/HallEvent.h"
#include "velmor/events/MediatorEvent.h"
#include "velmor/module/staticData/StaticObj.h"
#include "velmor/ui/guide/GuideMask.h"
#include "velmor/ui/guide/GuideSpeech.h"
#include "velmor/ui/hall/Map.h"

namespace velmor::ui {
namespace {

/// A step's `Position`.
constexpr int kFromLeftEdge = 1;
constexpr int kFromRightEdge = 2;

std::optional<Rect> readRect(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // "10|20|30|40" is x 10, y 20, width 30 and height 40. The resize keeps the four reads in
    // range when fields are missing.
    std::vector<std::string> fields = split(text, "|");
    fields.resize(4);
    const auto number = [&](int index) { return Value(fields[index]).asNumber(); };
    return Rect{number(0), number(1), number(2), number(3)};
}

}  // namespace

GuideStep::GuideStep(GSpriteUI& overlay, Stage& stage, std::function<std::string_view()> activeScreen)
    : overlay_(overlay), stage_(stage), activeScreen_(std::move(activeScreen)) {}

void GuideStep::start(model::Rows<model::GuideObj> steps, int position) {
    wait_.cancel();
    steps_ = std::move(steps);
    index_ = std::max(0, position);
    listen(stage_, TOUCH, &GuideStep::onTouch);
    listen(stage_, BUTTON_TRIGGER, &GuideStep::onTrigger);
    model::StaticObj::ISING = true;
    nextStep();
}

void GuideStep::stop() {
    wait_.cancel();
    unlisten(stage_, TOUCH);
    unlisten(stage_, BUTTON_TRIGGER);
    model::StaticObj::ISING = false;
    leaveStep();
}

void GuideStep::removeAll() {
    if (speech_) std::exchange(speech_, nullptr)->removeFromParent(true);
    if (mask_) mask_->setBlocking(false);
}

void GuideStep::setBlocking(bool isBlocking) {
    isBlocking_ = isBlocking;
    // After removeAll speech_ is null, so the current mask stays open; isBlocking_ keeps the wish
    // for the next step's mask.
    if (speech_) mask_->setBlocking(isBlocking);
}

void GuideStep::leaveStep() {
    removeAll();
    if (mask_) std::exchange(mask_, nullptr)->removeFromParent(true);
    GListBase::ISLOCK = false;
}

void GuideStep::nextStep() {
    leaveStep();
    // Released before the choice below, so that the map is not left locked while a screen is
    // awaited or once the list has ended.
    stage_.dispatch(HallEvent::MAP_LOCK, false);
    if (index_ >= std::ssize(steps_)) return finish();

    const std::string& screen = steps_[index_]->Event;
    if (screen.empty() || screen == activeScreen_()) {
        createStep();
    } else {
        awaitScreen(screen);
    }
}

void GuideStep::finish() {
    // Stops first, because a listener may start another list on STEP_FINISH, and a later stop
    // would end that one.
    stop();
    overlay_.dispatch(STEP_FINISH);
}

void GuideStep::awaitScreen(const std::string& mediatorName) {
    wait_ = listen(stage_, lifecycleOf(mediatorName), [this](Lifecycle change) {
        if (change != Lifecycle::create || !wait_.isActive()) return;
        wait_.cancel();
        createStep();
    });
}

void GuideStep::createStep() {
    // index_ moves on before STEP_RECORD is raised, and the Ref keeps the step alive should a
    // listener replace the list.
    const Ref<model::GuideObj> step = steps_[index_++];
    if (step->Step != 0) overlay_.dispatch(STEP_RECORD, step->Step);
    stage_.dispatch(HallEvent::MAP_LOCK, true);
    GListBase::ISLOCK = true;

    const std::optional<Rect> hole = placeHole(*step);
    mask_ = overlay_.addChild(make<GuideMask>(hole, isBlocking_));
    speech_ = overlay_.addChild(make<GuideSpeech>(tr(step->Text), hole));
}

std::optional<Rect> GuideStep::placeHole(const model::GuideObj& step) {
    std::optional<Rect> hole = readRect(step.Rect);
    if (!hole) return hole;
    if (step.Position == kFromLeftEdge) hole->x += Config::PADDING_L;
    if (step.Position == kFromRightEdge) hole->x += Config::PADDING_L - Config::PADDING_R;

    const bool isBuilding = step.Event == MediatorEvent::HallMediator.name && step.Position == kFromLeftEdge;
    if (isBuilding) {
        // Dispatched first, so that a shift made in answer to it counts in the mapX read below.
        stage_.dispatch(HallEvent::MAP_MOVE, *hole);
        hole->x += Map::mapX;
    }
    return hole;
}

void GuideStep::onTouch(const Touch& touch) {
    if (!mask_) return;
    if (mask_->hasHole()) {
        mask_->follow(touch);
    } else if (touch.phase == TouchPhase::Began) {
        // Without a hole the mask passes everything, so this trigger comes back through onTrigger
        // and a touch anywhere leads on.
        stage_.dispatch(BUTTON_TRIGGER);
    }
}

void GuideStep::onTrigger() {
    // While a screen is awaited mask_ is null, so triggers do nothing.
    if (mask_ && mask_->isPassed()) nextStep();
}

}  // namespace velmor::ui
