#pragma once

#include "core/Platform.h"
#include "platform/display/DisplayObjectContainer.h"
#include "velmor/module/combat/CombatObj.h"

namespace velmor::ui {

/// Pops the numbers of one seat's harms over its fighter, one after the other. Only the number on show holds it, so it
/// ends with the last one or with the fighter.
class Harm : public EventDispatcher, public std::enable_shared_from_this<Harm> {
public:
    /// A fatal blow is being shown.
    static constexpr EventType<> SCREEN_SHAKE{"screenShake"};

    Harm(DisplayObjectContainer& fighter, model::SeatHarm harms) : fighter_(fighter), harms_(std::move(harms)) {}

    void start();

private:
    void showNextItem();
    void finish();
    void showMiss();
    void placeOnFighter(const Ref<DisplayObject>& tip);

    DisplayObjectContainer& fighter_;
    model::SeatHarm harms_;
    std::size_t index_ = 0;
};

}  // namespace velmor::ui
