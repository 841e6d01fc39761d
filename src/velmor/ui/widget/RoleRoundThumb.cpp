/*
 * Builds a portrait cut to a round mask, with a ring over it. The constructor only stores its
 * arguments; initialize reads the role, which must not be null by then, and adds the children.
 */
#include "velmor/ui/widget/RoleRoundThumb.h"

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::ui {
namespace {

// Prefers the "_big" picture of RegCaptain. If there is no RegCaptain or no such picture, the
// plain one of Captain serves, and without a Captain the result is null.
TexturePtr portraitOf(const model::RoleObj& role) {
    if (role.RegCaptain) {
        if (auto big = Manager::uiLibrary().getTexture(role.RegCaptain->ResourceId + "_big")) return big;
    }
    return role.Captain ? getTexture(role.Captain->ResourceId.get()) : nullptr;
}

}  // namespace

RoleRoundThumb::RoleRoundThumb(Ref<model::RoleObj> role, double w, double h, double pictureWidth, double pictureHeight)
    : AnchorBox(w, h), role_(std::move(role)), pictureSize_{pictureWidth, pictureHeight} {}

void RoleRoundThumb::initialize() {
    AnchorBox::initialize();
    const double w = explicitWidth().value_or(0);
    const double h = explicitHeight().value_or(0);
    const auto mask = getImage("round_mask", w, h);
    const auto picture = make<GImageLoader>(pictureSize_.width, pictureSize_.height);
    picture->setTexture(portraitOf(*role_));
    picture->setTouchable(false);

    // The window takes the size the mask turned out to have, which matters when w or h is 0.
    const auto window = addChild(make<AnchorBox>(mask->width(), mask->height()), kCentered);
    // Black lies behind the portrait and shows through where that is transparent.
    window->addChild(make<Quad>(picture->width(), picture->height(), 0x000000), kCentered);
    window->addChild(picture, kCentered);
    window->setMask(mask);
    // The ring is added last and outside the window, so it covers the portrait's edge and is not
    // cut by the mask.
    addChild(getImage("round", w, h), kCentered);
}

}  // namespace velmor::ui
