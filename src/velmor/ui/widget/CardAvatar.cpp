/*
 * Composes a card's face from a quality background, a portrait, a style badge and stars. The
 * constructor creates the lasting parts, and a redraw fills them from the definition, so a new
 * definition shows at the next draw. Without a definition the face falls back to grey, style 0 and
 * no stars.
 */
#include "velmor/ui/widget/CardAvatar.h"

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/GetResourcePath.h"
#include "velmor/GameConfig.h"
#include "velmor/library/GameLibrary.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/ui/widget/CardQStar.h"
#include "velmor/ui/widget/StyleBadge.h"

namespace velmor::ui {
namespace {

// Puts the badge's centre 5 units in from the left and top edges.
constexpr double kStyleOffset = 5 - StyleBadge::kSize / 2;

}  // namespace

// The initialisers add children as they run, in the order the members are declared, so reordering
// those fields would change the stacking.
CardAvatar::CardAvatar(Ref<model::ConfigCardObj> definition, TexturePtr dfAvatar)
    : AnchorBox(kWidth, kHeight),
      definition_(std::move(definition)),
      dfAvatar_(std::move(dfAvatar)),
      background_(addChild(getImageLoader({}, kWidth, kHeight))),
      portrait_(addChild(getImageLoader(), kCentered)),
      style_(addChild(make<StyleBadge>(), {.left = kStyleOffset, .top = kStyleOffset})) {
    if (!dfAvatar_) portrait_->setSize(GameConfig::B_CARD_W, GameConfig::B_CARD_H);  // a giant's picture is larger
    portrait_->setName("portrait");
    portrait_->setTouchable(false);  // its clear margin overhangs the face
}

void CardAvatar::setConfigCardObj(Ref<model::ConfigCardObj> definition) {
    definition_ = std::move(definition);
    invalidate(Dirty::Data);
}

void CardAvatar::draw() {
    if (isInvalid(Dirty::Data)) drawFace();
    AnchorBox::draw();
}

void CardAvatar::drawFace() {
    background_->setSource("card_quality_" + std::to_string(definition_ ? definition_->QualityColor : model::kGrey));
    style_->setStyle(definition_ ? definition_->Style : 0);
    // The stars are made for one definition, so they are replaced rather than updated.
    if (stars_) removeChild(*stars_);
    stars_ = definition_ ? addChild(make<CardQStar>(definition_), {.horizontalCenter = 0, .bottom = 0}) : nullptr;
    drawPortrait();
}

void CardAvatar::drawPortrait() {
    // The substitute wins over the card's own art; with neither substitute nor definition, this
    // clears the portrait.
    if (dfAvatar_ || !definition_) return portrait_->setTexture(dfAvatar_);
    portrait_->setTexture(Manager::formationLibrary().getLibrary(definition_->ResourceId));
    // The file is loaded only when the library has no texture for the card.
    if (portrait_->texture()) return;
    if (const auto file = GetResourcePath::getFile(definition_->Card_URL); !file.empty()) portrait_->load(file);
}

}  // namespace velmor::ui
