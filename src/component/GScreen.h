#pragma once

#include "component/BackRouteHolder.h"
#include "core/IView.h"
#include "platform/controls/Screen.h"

namespace velmor {

/// The base of full screens, which the theme sizes to the stage. A screen keeps its data in `initData` and builds its
/// children in `initialize`. Leaving the stage, it sends its back route and disposes itself.
class GScreen : public Screen, public IView, public BackRouteHolder {
public:
    /// Does nothing unless this is the active screen. A close button's handler is `owned(&GScreen::remove)`.
    void remove() override;

protected:
    void onRemovedFromStage() override;
};

}  // namespace velmor
