#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Input.h"
#include "platform/display/Touch.h"
#include "platform/text/EditBuffer.h"
#include "platform/text/TextFormat.h"

namespace platform {

class Quad;
class TextField;

/// One line that the player types into, in the device font. A tap gives it the focus, and a touch elsewhere takes it.
///
/// What an input method is still composing shows underlined at the caret and is no part of `text` until it is
/// committed. Every change of the text raises `CHANGE`.
class TextInput : public Control {
public:
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};
    static constexpr EventType<> ENTER{"enter"};

    TextInput();

    std::string text() const { return buffer_.text(); }
    void setText(std::string_view text);

    /// These two limit what the player enters, not `setText`. A count of 0 is no limit.
    void setMaxChars(std::size_t count) { buffer_.setMaxChars(count); }
    void setDigitsOnly(bool digitsOnly) { buffer_.setDigitsOnly(digitsOnly); }
    bool displayAsPassword() const { return masked_; }
    void setDisplayAsPassword(bool masked);

    void setTextFormat(TextFormat format);
    /// It is stretched to the input, whose size, unless it is given one, is the skin's size at this moment.
    void setBackgroundSkin(Ref<DisplayObject> skin);
    void setPadding(double padding);

    bool hasFocus() const { return focused_; }
    /// Does nothing unless the input is enabled and on the stage.
    void setFocus();
    void clearFocus();
    /// Where Tab leads from here; Shift and Tab lead back.
    void setNextTabFocus(const Ref<TextInput>& next);

    DisplayObject* hitTest(Point local) override;

protected:
    void draw() override;
    void onRemovedFromStage() override;
    void onDispose() override;

private:
    void onTouch(const Touch& touch);
    void onStageTouch(const Touch& touch);
    void onKey(const KeyPress& press);
    void onTextInput(const std::string& text);
    void onComposition(const Composition& composition);
    void afterEdit(bool textChanged);
    void moveCaret(std::size_t index);
    void restartBlink();
    void drawLine(double width);

    EditBuffer buffer_;
    std::u32string composition_;
    std::size_t compositionCursor_ = 0;
    Ref<DisplayObject> background_;
    Size backgroundSize_;
    Ref<Sprite> window_;  // clips the line
    Ref<Sprite> line_;    // slides to keep the caret in sight
    Ref<TextField> field_;
    Ref<Quad> underline_;
    Ref<Quad> caret_;
    std::weak_ptr<TextInput> next_;
    std::weak_ptr<TextInput> previous_;
    std::vector<Subscription> whileFocused_;
    Subscription blink_;
    double padding_ = 0;
    bool masked_ = false;
    bool focused_ = false;
};

}  // namespace platform
