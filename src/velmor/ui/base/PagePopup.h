#pragma once

#include "component/BackRouteHolder.h"
#include "component/GPopup.h"
#include "velmor/ui/base/FramedWindow.h"

namespace velmor::ui {

struct PagePopupOptions {
    bool isCenter = true;
    bool isModal = true;
    bool isCloseBtn = true;
    bool isMandatoryRemove = false;
};

/// A framed popup of `w` by `h`, plus the width of its tabs. Its content is 100 narrower and, once `setData` has been
/// called, 80 or 40 lower.
class PagePopup : public GPopup, public FramedWindow, public BackRouteHolder {
public:
    explicit PagePopup(double w = 0, double h = 0, const PagePopupOptions& options = {});

    /// Empties the window and zooms it out before it goes.
    void remove() override;

protected:
    static constexpr double bgBorderW = 100;

    /// The window adds, sizes and places what these make.
    virtual Ref<DisplayObject> createBackground();
    virtual Ref<DisplayObject> getTitle();
    /// The frame, once the window is on the stage.
    const Ref<DisplayObject>& bg() const { return bg_; }

    void initialize() override;
    void onRemovedFromStage() override;

private:
    double topAllowance() const;

    Ref<DisplayObject> bg_;
    bool isCloseBtn_;
};

}  // namespace velmor::ui
