#pragma once

#include "component/GButton.h"
#include "component/layout/AnchorBox.h"
#include "platform/display/Scale9Image.h"

/// The pieces and motions that windows have in common.
namespace velmor::ui {

/// The frame of large windows ("scene_border") and of small ones ("border_28").
Ref<Scale9Image> getWindowFrame(double w = 0, double h = 0);
Ref<Scale9Image> getBoxFrame(double w = 0, double h = 0);
/// The title centred on its plate; an empty box for none.
Ref<AnchorBox> getTitlePlate(const Ref<DisplayObject>& title);
/// Named "close_btn".
Ref<GButton> getCloseButton(Callback<> close);

/// Each keeps the window in the middle of the stage.
void centerWindow(DisplayObject& window);
void zoomWindowIn(DisplayObject& window, Callback<> onComplete = {});
void zoomWindowOut(DisplayObject& window, Callback<> onComplete);

}  // namespace velmor::ui
