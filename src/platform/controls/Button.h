#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"
#include "platform/display/Touch.h"
#include "platform/text/TextFormat.h"

namespace platform {

class TextField;

/// A touch has begun and ended on an enabled button.
inline constexpr EventType<> TRIGGERED{"triggered"};

enum class ButtonState { Up, Down, Disabled };

/// Each is stretched to the button. A state without a skin shows `selected` while the button is, and else `up`.
struct ButtonSkins {
    Ref<DisplayObject> up{};
    Ref<DisplayObject> down{};
    Ref<DisplayObject> selected{};
    Ref<DisplayObject> disabled{};
};

/// Where a button puts its icon and, to the right of that, its label.
struct ButtonMetrics {
    Padding padding{};
    double gap = 0;
    double labelOffsetY = 0;
    /// A smaller button is still touched this far around its centre.
    Size minTouchSize{};
};

/// Without a size of its own it is as large as its up skin or its content. A label too wide for it shrinks to fit.
class Button : public Control {
public:
    Button();

    const std::string& label() const;
    void setLabel(std::string label);
    /// The second format is for a selected button that is down or disabled.
    void setLabelFormat(const TextFormat& format, const std::optional<TextFormat>& selectedFormat = {});
    void setIcon(Ref<DisplayObject> icon, Ref<DisplayObject> selectedIcon = nullptr);
    void setSkins(ButtonSkins skins);
    void setMetrics(const ButtonMetrics& metrics);

    /// Raises `CHANGE` when it changes.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    /// The look that it shows.
    virtual ButtonState state() const;
    /// Does what a tap does, enabled or not.
    void trigger();

    DisplayObject* hitTest(Point local) override;

protected:
    /// After the listeners of `TRIGGERED`.
    virtual void onTriggered() {}
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void setPressed(bool pressed);
    Rect touchArea() const;
    DisplayObject* currentSkin() const;
    DisplayObject* currentIcon() const;
    void drawSkin();
    void drawContent();

    ButtonSkins skins_;
    Size skinSize_;
    Ref<DisplayObject> icon_;
    Ref<DisplayObject> selectedIcon_;
    Ref<TextField> label_;
    TextFormat format_;
    std::optional<TextFormat> selectedFormat_;
    ButtonMetrics metrics_;
    bool selected_ = false;
    bool touched_ = false;
    bool pressed_ = false;
};

}  // namespace platform
