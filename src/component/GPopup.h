#pragma once

#include <functional>

#include "component/layout/AnchorBox.h"
#include "core/IView.h"

namespace velmor {

struct PopupOptions {
    bool isCenter = true;
    bool isModal = true;
    /// Makes what covers the stage under a modal popup, in place of the dark veil.
    std::function<Ref<DisplayObject>()> overlayFactory{};
    /// True keeps the popup when a new screen opens.
    bool isMandatoryRemove = false;
};

/// The base of everything on the popup layer.
class GPopup : public AnchorBox, public IView {
public:
    explicit GPopup(double w = 0, double h = 0, PopupOptions options = {});

    void addPopUp();
    /// Does nothing unless the popup is shown.
    void remove() override;

    bool isModal() const { return options_.isModal; }
    bool isMandatoryRemove() const { return options_.isMandatoryRemove; }
    void setMandatoryRemove(bool keep) { options_.isMandatoryRemove = keep; }

private:
    Ref<DisplayObject> createOverlay() const;

    PopupOptions options_;
    bool isClosing_ = false;
};

}  // namespace velmor
