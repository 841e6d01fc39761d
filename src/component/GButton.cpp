/*
 * Turns a trigger of the platform button into a click sound, a bubbled event and the callers'
 * handlers, and works out which look the button shows. The pause after a click is shared by all
 * buttons, whereas the lock and the disabled look belong to one.
 */
#include "component/GButton.h"

#include "component/ComponentEvent.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "platform/loop/Loop.h"

namespace velmor {
namespace {

constexpr const char* kClickSound = "click";
constexpr double kClickPauseMilliseconds = 500;

/// While it runs, no button plays the click.
Subscription clickPause;

}  // namespace

GButton::GButton() {
    listen(*this, TRIGGERED, &GButton::announceTrigger);
}

void GButton::onTrigger(ButtonHandler handler) {
    if (handler) listen(*this, TRIGGERED, [this, handler = std::move(handler)] { handler(*this); });
}

void GButton::announceTrigger() {
    // A second trigger 300 ms after a sounded click is silent, on whichever button, yet it still
    // bubbles. A button with its sound off does not start the pause either.
    if (!closeSfx_ && !clickPause.isActive()) {
        bubble(SoundEvent::PlaySfx, {kClickSound, Manager::uiLibrary().getSound(kClickSound)});
        clickPause = Loop::current().after(kClickPauseMilliseconds, [] {});
    }
    bubble(BUTTON_TRIGGER);
}

void GButton::setLockState(ButtonState look) {
    lockState_ = look;
    setEnabled(false);
    invalidate(Dirty::State);
}

void GButton::clearLockState() {
    lockState_.reset();
    setEnabled(true);
}

void GButton::setDisabled(bool disabled) {
    disabled_ = disabled;
    invalidate(Dirty::State);
}

ButtonState GButton::state() const {
    // The lock look counts only while the button is disabled, so enabling it by other means brings
    // back the ordinary look.
    if (lockState_ && !isEnabled()) return *lockState_;
    return disabled_ ? ButtonState::Disabled : Button::state();
}

}  // namespace velmor
