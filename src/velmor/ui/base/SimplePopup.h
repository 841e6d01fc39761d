#pragma once

#include "component/GButton.h"
#include "component/GPopup.h"
#include "platform/display/Touch.h"

namespace velmor::ui {

struct SimplePopupOptions {
    bool isModal = true;
    bool isShowClose = true;
    bool isMandatoryRemove = false;
    /// A touch outside the box closes it, once it has zoomed in.
    bool isBorderRemove = true;
};

/// A small framed box that stays in the middle of the stage. It fills `content()`, 10 inside its edges, in
/// `initContent`.
class SimplePopup : public GPopup {
public:
    explicit SimplePopup(double w = 500, double h = 200, const SimplePopupOptions& options = {});

    /// Takes effect if set before the box is shown.
    bool isShowClose() const { return isShowClose_; }
    void setShowClose(bool show) { isShowClose_ = show; }

protected:
    /// Runs when the opening zoom has ended.
    virtual void initContent() {}
    /// The box adds and sizes the frame, which may be null, and adds the button where it stands.
    virtual Ref<DisplayObject> createBackground();
    virtual Ref<GButton> createCloseBtn();

    GSpriteUI& content() const { return *content_; }
    const Ref<DisplayObject>& bg() const { return bg_; }

    void initialize() override;
    void draw() override;

private:
    void onOpened();
    void onStageTouch(const Touch& touch);

    Ref<GSpriteUI> content_;
    Ref<DisplayObject> bg_;
    bool isShowClose_;
    bool isBorderRemove_;
};

}  // namespace velmor::ui
