/*
 * Turns touches into taps and keeps a button's skin, icon and label matched to its state. Setters
 * store what they are given and call `invalidate`; a later `draw` chooses the skin, icon and text
 * format from `state()` and `selected_`, then lays them out. Touches land on the button through
 * `hitTest`, and `onTouch` turns them into a pressed look and, on a release inside, a call of
 * `trigger`. Skins not in use are hidden, not removed.
 */
#include "platform/controls/Button.h"

#include <algorithm>

#include "platform/text/TextField.h"

namespace platform {
namespace {

// Drops null entries and keeps the order. The pointers own nothing, so they last only while
// something else holds the objects.
std::vector<DisplayObject*> present(std::initializer_list<Ref<DisplayObject>> objects) {
    std::vector<DisplayObject*> found;
    for (const auto& object : objects) {
        if (object) found.push_back(object.get());
    }
    return found;
}

std::vector<DisplayObject*> present(const ButtonSkins& skins) {
    return present({skins.up, skins.down, skins.selected, skins.disabled});
}

}  // namespace

Button::Button() : label_(addChild(make<TextField>())) {
    listen(*this, TOUCH, &Button::onTouch);
}

const std::string& Button::label() const {
    return label_->text();
}

void Button::setLabel(std::string label) {
    label_->setText(std::move(label));
    invalidate(Dirty::Data);
}

void Button::setLabelFormat(const TextFormat& format, const std::optional<TextFormat>& selectedFormat) {
    format_ = format;
    selectedFormat_ = selectedFormat;
    invalidate(Dirty::Styles);
}

void Button::setIcon(Ref<DisplayObject> icon, Ref<DisplayObject> selectedIcon) {
    for (DisplayObject* old : present({icon_, selectedIcon_})) {
        if (old != icon.get() && old != selectedIcon.get()) removeChild(*old, true);
    }
    icon_ = std::move(icon);
    selectedIcon_ = std::move(selectedIcon);
    for (DisplayObject* added : present({icon_, selectedIcon_})) addChild(added->shared_from_this());
    invalidate(Dirty::Styles);
}

void Button::setSkins(ButtonSkins skins) {
    for (DisplayObject* old : present(skins_)) removeChild(*old);
    skins_ = std::move(skins);
    const auto added = present(skins_);
    // The first skin present, in the order up, down, selected, disabled, gives the natural size.
    // It is read now because `drawSkin` later stretches the skins to the box.
    skinSize_ = added.empty() ? Size{} : Size{added.front()->width(), added.front()->height()};
    for (DisplayObject* skin : added) addChildAt(skin->shared_from_this(), 0);
    invalidate(Dirty::Styles);
}

void Button::setMetrics(const ButtonMetrics& metrics) {
    metrics_ = metrics;
    invalidate(Dirty::Styles);
}

void Button::setSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected) return;
    invalidate(Dirty::Selection);
    dispatch(CHANGE);
}

ButtonState Button::state() const {
    if (!isEnabled()) return ButtonState::Disabled;
    return pressed_ ? ButtonState::Down : ButtonState::Up;
}

void Button::trigger() {
    dispatch(TRIGGERED);
    // A listener may have disposed the button. In a `Check` this hook does the toggling, so
    // listeners of `TRIGGERED` still see the old selection.
    if (!isDisposed()) onTriggered();
}

// Grows the box evenly around its centre: a 40 by 30 button with a minimum of 60 by 60 gives x
// -10, y -15, width 60, height 60.
Rect Button::touchArea() const {
    const Rect own = localBounds();
    const double width = std::max(own.width, metrics_.minTouchSize.width);
    const double height = std::max(own.height, metrics_.minTouchSize.height);
    return {(own.width - width) / 2, (own.height - height) / 2, width, height};
}

DisplayObject* Button::hitTest(Point local) {
    if (!isVisible() || !isTouchable()) return nullptr;
    // The icon, label and skins are never the target themselves. A disabled button still catches
    // touches on its box, but without the enlarged margin.
    return (isEnabled() ? touchArea() : localBounds()).contains(local) ? this : nullptr;
}

void Button::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) touched_ = true;
    // Stays set while the finger strays outside, so sliding back in presses the button again. Once
    // cleared, it takes a new touch to set it.
    touched_ = touched_ && isEnabled() && touch.phase != TouchPhase::Cancelled;
    const bool isInside = touched_ && touchArea().contains(touch.locationIn(*this));
    if (touch.phase != TouchPhase::Ended) return setPressed(isInside);
    touched_ = false;
    setPressed(false);
    if (isInside) trigger();
}

void Button::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) invalidate(Dirty::State);
}

DisplayObject* Button::currentSkin() const {
    if (state() == ButtonState::Disabled && skins_.disabled) return skins_.disabled.get();
    if (selected_ && skins_.selected) return skins_.selected.get();
    if (state() == ButtonState::Down && skins_.down) return skins_.down.get();
    return skins_.up.get();
}

DisplayObject* Button::currentIcon() const {
    return selected_ && selectedIcon_ ? selectedIcon_.get() : icon_.get();
}

void Button::draw() {
    // Content goes first: it reports the measured size, on which the box that the skin fills may
    // depend.
    drawContent();
    drawSkin();
}

void Button::drawSkin() {
    DisplayObject* shown = currentSkin();
    for (DisplayObject* skin : present(skins_)) skin->setVisible(skin == shown);
    if (shown) shown->setSize(box().width, box().height);
}

void Button::drawContent() {
    DisplayObject* icon = currentIcon();
    for (DisplayObject* each : present({icon_, selectedIcon_})) each->setVisible(each == icon);
    const bool usesSelectedFormat = selectedFormat_ && selected_ && state() != ButtonState::Up;
    label_->setTextFormat(usesSelectedFormat ? *selectedFormat_ : format_);
    label_->setVisible(!label().empty());

    const Rect iconBox = icon ? icon->bounds() : Rect{};
    const Size text = label().empty() ? Size{} : label_->textSize();
    const double lead = iconBox.width + (icon && !label().empty() ? metrics_.gap : 0);
    const Padding& padding = metrics_.padding;
    setMeasuredSize({std::max(skinSize_.width, padding.left + lead + text.width + padding.right),
                     std::max(skinSize_.height, padding.top + std::max(iconBox.height, text.height) + padding.bottom)});

    // A long label may take half of the padding before it has to shrink.
    const double room = box().width - lead - (padding.left + padding.right) / 2;
    // With a box of 100, paddings of 10, no icon and a text of 120, the room is 90, the scale 0.75
    // and `left` 5. Without any room the scale stays 1, since zero or less would hide or mirror
    // the text.
    const double scale = room > 0 && text.width > room ? room / text.width : 1;
    const double left = (box().width + padding.left - padding.right - lead - text.width * scale) / 2;
    const double middle = (box().height + padding.top - padding.bottom) / 2;
    // Shifts the icon by the distance its bounds are off, so its origin need not be its top left
    // corner.
    if (icon) icon->setPosition(icon->position() + Point{left - iconBox.x, middle - iconBox.center().y});
    label_->setScale(scale);
    label_->setPosition(left + lead, middle - text.height * scale / 2 + metrics_.labelOffsetY);
}

}  // namespace platform
