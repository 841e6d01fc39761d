/*
 * Builds the interface's controls in one call each, so that screens need not repeat the set-up.
 * Private helpers hold what several controls share: size, name, touch, anchors and text. Across
 * them, an empty style or format id means that none is applied, and a size of zero is one not
 * given. Bitmap labels take a reduced format, while device text takes the full one.
 */
#include "component/ComponentFactory.h"

#include "component/GScrollContainer.h"
#include "component/GScrollText.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Characters.h"

namespace velmor {
namespace {

const TextFormat& deviceFormat(std::string_view cid) {
    return Manager::char_().formater()->getFormat(cid);
}

// A width or height of zero or less leaves the object's own size alone, and an empty handler adds
// no listener.
void setUp(DisplayObject& object, double w, double h, std::string name, TouchHandler onTouch) {
    if (w > 0) object.setWidth(w);
    if (h > 0) object.setHeight(h);
    object.setName(std::move(name));
    if (onTouch) object.listen(object, TOUCH, [onTouch = std::move(onTouch)](const Touch& touch) { onTouch(touch); });
}

Ref<GLabel> makeLabel(std::string text, double w, double h, const Anchors& layout) {
    auto label = make<GLabel>();
    // An empty text goes in as a single space, so a new label does not start with an empty string.
    label->setText(text.empty() ? " " : std::move(text));
    label->setSizeIfGiven(w, h);
    label->setAnchors(layout);
    return label;
}

Ref<GButton> makeButton(std::string name, ButtonHandler onTrigger, const Anchors& layout) {
    auto button = make<GButton>();
    button->setName(std::move(name));
    button->onTrigger(std::move(onTrigger));
    button->setAnchors(layout);
    return button;
}

/// For the platform's controls that the theme has to find by their own class.
void disposeOnLeaving(DisplayObject& object) {
    // The control is disposed as soon as it leaves the stage, so it is not one to keep and show
    // again.
    object.listen(object, REMOVED_FROM_STAGE, &DisplayObject::dispose);
}

}  // namespace

// Inline, so code in `velmor` can call these functions with or without the namespace's name.
inline namespace ComponentFactory {

TexturePtr getTexture(std::string_view id) {
    return Manager::uiLibrary().getLibrary(id);
}

Ref<GButton> getButton(std::string label, std::string name, ButtonHandler onTrigger, std::string_view type, double w,
                       double h, const Anchors& layout, Ref<DisplayObject> icon) {
    auto button = makeButton(std::move(name), std::move(onTrigger), layout);
    button->setLabel(std::move(label));
    button->setSizeIfGiven(w, h);
    // Without a type the button gets no style name of its own.
    if (!type.empty()) button->addStyleName(std::string(type));
    button->setIcon(std::move(icon));
    return button;
}

Ref<GButton> getIconButton(std::string name, const IconSkins& skins, ButtonHandler onTrigger, const Anchors& layout) {
    // An empty id means no skin for that state and must not reach the texture library.
    const auto image = [](std::string_view id) { return id.empty() ? nullptr : getImage(id); };
    auto button = makeButton(std::move(name), std::move(onTrigger), layout);
    button->setSkins({image(skins.up), image(skins.down), image(skins.selected), image(skins.disabled)});
    return button;
}

Ref<Check> getCheck(std::string name, std::string label, bool isSelected, Callback<bool> onChange) {
    auto check = make<Check>();
    check->setName(std::move(name));
    check->setLabel(std::move(label));
    check->setSelected(isSelected);
    // Added after the first `setSelected`, so the initial state is not reported as a change. The
    // box is captured by reference because the listener belongs to the check itself; an owning
    // reference would keep the check alive through its own listener.
    check->listen(*check, CHANGE, [&box = *check, onChange = std::move(onChange)] { onChange(box.isSelected()); });
    disposeOnLeaving(*check);
    return check;
}

Ref<GLabel> getLabel(std::string text, std::string_view cid, double w, double h, const Anchors& layout) {
    auto label = makeLabel(std::move(text), w, h, layout);
    // Only font, size, colour and alignment reach the label; anything else in the style is
    // dropped.
    if (!cid.empty()) label->setTextFormat(BitmapFontFormatUtil::getTextFormat(cid));
    return label;
}

Ref<GLabel> getTrueTypeLabel(std::string text, std::string_view cid, double w, double h, const Anchors& layout) {
    auto label = makeLabel(std::move(text), w, h, layout);
    // Draws with a device font, which is why the style is passed on in full here.
    label->setDeviceFont(true);
    if (!cid.empty()) label->setTextFormat(deviceFormat(cid));
    return label;
}

Ref<GScrollText> getScrollText(std::string text, std::string_view cid, double w, double h, const Anchors& layout) {
    auto scrollText = make<GScrollText>();
    // The text is read as markup, so plain text with angle brackets or ampersands has to be
    // escaped by the caller.
    scrollText->setHtml(true);
    scrollText->setText(std::move(text));
    if (!cid.empty()) scrollText->setTextFormat(deviceFormat(cid));
    scrollText->setSizeIfGiven(w, h);
    scrollText->setAnchors(layout);
    return scrollText;
}

Ref<GImage> getImage(std::string_view id, double w, double h, std::string name, TouchHandler onTouch) {
    auto image = make<GImage>(getTexture(id));
    setUp(*image, w, h, std::move(name), std::move(onTouch));
    return image;
}

Ref<Scale9Image> getScale9Image(std::string_view id, const Rect& grid, double w, double h, std::string name,
                                TouchHandler onTouch) {
    auto image = make<Scale9Image>(getTexture(id), grid);
    setUp(*image, w, h, std::move(name), std::move(onTouch));
    return image;
}

Ref<GImageLoader> getImageLoader(std::string_view url, double w, double h, const Anchors& layout,
                                 Callback<> onComplete) {
    auto loader = make<GImageLoader>(w, h);
    loader->setSource(url);
    loader->setAnchors(layout);
    // The stored callback is wrapped so that it is called without arguments, and an empty one is
    // not registered.
    if (onComplete) loader->listen(*loader, IMAGE_READY, [onComplete = std::move(onComplete)] { onComplete(); });
    return loader;
}

Ref<GImageLoader> getColorImageLoader(std::uint32_t argb, double w, double h, std::string name, TouchHandler onTouch) {
    auto loader = make<GImageLoader>();
    // The picture is a plain colour made at the asked size, so nothing is loaded from a source.
    loader->setTexture(Texture::fromColor(w, h, argb));
    setUp(*loader, w, h, std::move(name), std::move(onTouch));
    return loader;
}

Ref<GScrollContainer> getScrollContainer() {
    return make<GScrollContainer>();
}

Ref<ProgressBar> getProgressBar(std::string_view type, double w) {
    auto bar = make<ProgressBar>();
    if (!type.empty()) bar->addStyleName(std::string(type));
    // Only the width can be chosen; the zero stands for a height not given.
    bar->setSizeIfGiven(w, 0);
    disposeOnLeaving(*bar);
    return bar;
}

}  // namespace ComponentFactory
}  // namespace velmor
