/*
 * Gives a screen a background picture that is scaled to its height. `setData` replaces the
 * picture, and `draw` fits it to the current box.
 */
#include "velmor/ui/base/VelmorScreen.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

Ref<AnchorBox> VelmorScreen::getTitle(std::string_view str) {
    auto title = make<AnchorBox>(0, 0, VAlign::Middle, HAlign::Center);
    title->addChild(getImageLoader("title_bg_1"));
    title->addChild(getImageLoader(str))->setName("title_img");
    return title;
}

void VelmorScreen::setData(const TexturePtr& background) {
    if (background_) removeChild(*background_, true);
    // Index 0 keeps the picture behind the screen's other children.
    background_ = background ? addChildAt(make<GImageLoader>(), 0) : nullptr;
    if (!background_) return;
    background_->setTexture(background);
    background_->setAnchors({.horizontalCenter = 0, .top = 0});
}

void VelmorScreen::draw() {
    if (background_ && background_->texture()->height() > 0) {
        const Texture& picture = *background_->texture();
        // A picture of 1000 by 500 in a box 640 high becomes 1280 wide. The height is tested above
        // because it divides here.
        background_->setSize(picture.width() * (box().height / picture.height()), box().height);
    }
    GScreen::draw();
}

}  // namespace velmor::ui
