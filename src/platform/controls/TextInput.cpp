/*
 * Edits one line of text held in `buffer_`, with the input method's unfinished text apart in
 * `composition_`. Keys, typed text and taps change one of these and go through `afterEdit`, which
 * restarts the blinking, invalidates and raises `CHANGE` if the text changed. `draw` then joins
 * the two for display and `drawLine` places caret and underline. The stage listeners in
 * `whileFocused_` live from `setFocus` to `clearFocus`. Focus passes between inputs by an event on
 * the stage, so they need not know each other.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

constexpr double kBlinkMilliseconds = 500;
constexpr double kCaretWidth = 2;
constexpr char32_t kMaskCharacter = U'*';

/// Raised on the stage by an input that is about to take the focus.
constexpr EventType<> FOCUS_CLAIMED{"focusClaimed"};

// An unset or expired neighbour leaves the focus where it is.
void giveFocusTo(const std::weak_ptr<TextInput>& neighbour) {
    if (const Ref<TextInput> input = neighbour.lock()) input->setFocus();
}

}  // namespace

// Field, underline and caret share the parent `line_`, so that sliding it moves all three together
// behind the clip of `window_`.
TextInput::TextInput()
    : window_(addChild(make<Sprite>())),
      line_(window_->addChild(make<Sprite>())),
      field_(line_->addChild(make<TextField>())),
      underline_(line_->addChild(make<Quad>(1, 1))),
      caret_(line_->addChild(make<Quad>(kCaretWidth, 1))) {
    field_->setDeviceFont(true);
    caret_->setVisible(false);
    listen(*this, TOUCH, &TextInput::onTouch);
}

// Setting the same text raises no `CHANGE`, which also ends the loop when a listener writes back
// what it has read.
void TextInput::setText(std::string_view text) {
    if (text == buffer_.text()) return;
    buffer_.setText(text);
    composition_.clear();
    afterEdit(true);
}

void TextInput::setDisplayAsPassword(bool masked) {
    masked_ = masked;
    invalidate(Dirty::Styles);
}

void TextInput::setTextFormat(TextFormat format) {
    // `drawLine` does the sliding itself and counts from the left end of the line.
    format.align = TextAlign::Left;
    caret_->setColor(format.color);
    underline_->setColor(format.color);
    field_->setTextFormat(std::move(format));
    invalidate(Dirty::Styles);
}

void TextInput::setBackgroundSkin(Ref<DisplayObject> skin) {
    if (background_) background_->removeFromParent(true);
    background_ = std::move(skin);
    // The size is noted before `draw` stretches the skin; later the skin would report the
    // stretched size.
    backgroundSize_ = background_ ? Size{background_->width(), background_->height()} : Size{};
    if (background_) addChildAt(background_, 0);
    invalidate(Dirty::Styles);
}

void TextInput::setPadding(double padding) {
    padding_ = padding;
    invalidate(Dirty::Styles);
}

void TextInput::setFocus() {
    if (focused_ || !isEnabled() || !stage()) return;
    // Claimed before this input listens for it, so the event reaches the holder of the focus and
    // not the one taking it.
    stage()->dispatch(FOCUS_CLAIMED);
    Stage* host = stage();  // whoever heard of the other's loss may have closed the view
    if (!host || isDisposed()) return;

    focused_ = true;
    whileFocused_ = {
        listen(*host, FOCUS_CLAIMED, &TextInput::clearFocus),
        listen(*host, TOUCH, &TextInput::onStageTouch),
        listen(*host, KEY_DOWN, &TextInput::onKey),
        listen(*host, TEXT_INPUT, &TextInput::onTextInput),
        listen(*host, TEXT_EDITING, &TextInput::onComposition),
    };
    host->startTextInput(boundsIn(host));
    afterEdit(false);
    dispatch(FOCUS_IN);
}

void TextInput::clearFocus() {
    // The flag falls first, so a nested or repeated call returns here and `FOCUS_OUT` is raised
    // once for each loss.
    if (!std::exchange(focused_, false)) return;
    for (Subscription& subscription : whileFocused_) subscription.cancel();
    if (Stage* host = stage()) host->stopTextInput();
    composition_.clear();
    afterEdit(false);
    dispatch(FOCUS_OUT);
}

// The links are weak, so inputs joined in a ring do not keep each other alive. The input must
// already be owned by a shared pointer, which rules out a call from a constructor.
void TextInput::setNextTabFocus(const Ref<TextInput>& next) {
    next_ = next;
    if (next) next->previous_ = std::static_pointer_cast<TextInput>(shared_from_this());
}

// Answers for its children, so that a touch on the text or the skin has the input itself as its
// target.
DisplayObject* TextInput::hitTest(Point local) {
    return isVisible() && isTouchable() && localBounds().contains(local) ? this : nullptr;
}

void TextInput::onRemovedFromStage() {
    clearFocus();
    Control::onRemovedFromStage();
}

void TextInput::onDispose() {
    clearFocus();
    Control::onDispose();
}

void TextInput::onTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !localBounds().contains(touch.locationIn(*this))) return;
    setFocus();
    // While composing, the field shows characters that `buffer_` lacks, so an index found in the
    // field would not fit the buffer.
    if (!focused_ || !composition_.empty()) return;
    validate();  // a listener may have replaced the text as the focus came
    moveCaret(field_->caretIndexAt(touch.locationIn(*field_).x));
}

void TextInput::onStageTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !contains(touch.target)) clearFocus();
}

void TextInput::onKey(const KeyPress& press) {
    if (!focused_ || !composition_.empty()) return;  // while composing, the keys belong to the input method
    switch (press.key) {
        case Key::Backspace: afterEdit(buffer_.eraseBeforeCaret()); break;
        case Key::Delete: afterEdit(buffer_.eraseAfterCaret()); break;
        case Key::Paste: afterEdit(buffer_.insert(stage()->clipboardText())); break;
        // The index is unsigned: taking the maximum with 1 first keeps a caret at 0 there instead
        // of wrapping around.
        case Key::Left: moveCaret(std::max<std::size_t>(buffer_.caret(), 1) - 1); break;
        case Key::Right: moveCaret(buffer_.caret() + 1); break;
        case Key::Home: moveCaret(0); break;
        case Key::End: moveCaret(buffer_.characters().size()); break;
        case Key::Tab: giveFocusTo(press.shift ? previous_ : next_); break;
        case Key::Enter: dispatch(ENTER); break;
        case Key::Back: break;
    }
}

void TextInput::onTextInput(const std::string& text) {
    if (!focused_) return;
    composition_.clear();
    afterEdit(buffer_.insert(text));
}

void TextInput::onComposition(const Composition& composition) {
    if (!focused_) return;
    composition_ = decodeUtf8(composition.text);
    // A negative cursor counts as 0; `drawLine` applies the upper limit.
    compositionCursor_ = static_cast<std::size_t>(std::max(composition.cursor, 0));
    afterEdit(false);
}

void TextInput::afterEdit(bool textChanged) {
    restartBlink();
    invalidate(Dirty::Data);
    // Raised last, so that a listener that sets the text again finds this edit finished.
    if (textChanged) dispatch(CHANGE);
}

void TextInput::moveCaret(std::size_t index) {
    buffer_.setCaret(index);
    afterEdit(false);
}

// Starting over shows the caret for a full 500 ms after each edit or move, so it does not vanish
// while the player types.
void TextInput::restartBlink() {
    blink_.cancel();
    caret_->setVisible(focused_);
    if (focused_) blink_ = every(kBlinkMilliseconds, [this] { caret_->setVisible(!caret_->isVisible()); });
}

void TextInput::draw() {
    if (!isEnabled()) clearFocus();

    std::u32string shown = buffer_.characters();
    // With "abcd", the caret at 2 and "xy" being composed, the field shows "abxycd" while the
    // buffer stays "abcd". Masking follows, so it covers the composed part too, and one mark for
    // each character keeps caret indexes valid.
    shown.insert(buffer_.caret(), composition_);
    if (masked_) shown.assign(shown.size(), kMaskCharacter);
    field_->setText(encodeUtf8(shown));

    const double lineHeight = field_->textSize().height;
    // Without a skin the measured width is 0, so the input then needs a width from outside. A skin
    // 30 high with a line of 20 and padding of 8 gives max(30, 36) = 36.
    setMeasuredSize({backgroundSize_.width, std::max(backgroundSize_.height, lineHeight + 2 * padding_)});
    if (background_) background_->setSize(box().width, box().height);

    // At least the caret's width, or `room` in `drawLine` would be negative and the bounds of its
    // first clamp would cross.
    const double lineWidth = std::max(box().width - 2 * padding_, kCaretWidth);
    window_->setPosition(padding_, (box().height - lineHeight) / 2);
    window_->setClipRect(Rect{0, 0, lineWidth, lineHeight});
    caret_->setHeight(lineHeight);
    underline_->setY(lineHeight - 1);
    drawLine(lineWidth);
}

void TextInput::drawLine(double width) {
    const std::size_t start = buffer_.caret();
    underline_->setVisible(!composition_.empty());
    underline_->setX(field_->caretX(start));
    underline_->setScaleX(field_->caretX(start + composition_.size()) - underline_->x());
    caret_->setX(field_->caretX(start + std::min(compositionCursor_, composition_.size())));

    const double room = width - kCaretWidth;
    // Slides no farther than the caret needs. With a room of 100, a text 250 wide and the line at
    // 0, a caret at 180 gives clamp(0, 80, 180) = 80, so the line moves to -80. A caret going back
    // to 120 leaves it there. The second clamp, here to 0..150, closes the gap that deleting would
    // leave at the right.
    const double showingCaret = std::clamp(-line_->x(), caret_->x() - room, caret_->x());
    const double overflow = std::max(field_->textSize().width - room, 0.0);
    line_->setX(focused_ ? -std::clamp(showingCaret, 0.0, overflow) : 0);
}

}  // namespace platform
