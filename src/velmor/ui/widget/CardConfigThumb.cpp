/*
 * Shows a card definition as a picture in a frame, with a vocation mark and a style badge at its
 * corners. The constructor only builds the empty layers. The setter stores a definition and marks
 * the data dirty, and drawTile then picks every texture from it. A touch bubbles the definition up
 * for a detail view.
 */
#include "velmor/ui/widget/CardConfigThumb.h"

#include "velmor/events/ViewEvent.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/ui/widget/StyleBadge.h"

namespace velmor::ui {
namespace {

constexpr double kStyleScale = 0.7;

}  // namespace

CardConfigThumb::CardConfigThumb(Ref<model::ConfigCardObj> definition, bool isShowVocation, bool isView)
    : BaseThumb(kSize, kSize, isView), definition_(std::move(definition)), isShowVocation_(isShowVocation) {
    addBlackSquare(kSize, kSize);
    picture_ = addPicture("picture");
    frame_ = addPicture("frame");
    vocation_ = addPicture("vocation", 0, 0, {.right = -3, .bottom = -3});
    style_ = addChild(make<StyleBadge>(), {.left = -5, .top = -5});
    style_->setScale(kStyleScale);
}

void CardConfigThumb::setConfigCardObj(Ref<model::ConfigCardObj> definition) {
    definition_ = std::move(definition);
    invalidate(Dirty::Data);
}

void CardConfigThumb::drawTile() {
    const auto& card = definition_;
    // Without a definition the tile stays presentable: grey frame, no picture, no vocation, style
    // 0.
    frame_->setSource("border_1_" + std::to_string(card ? card->QualityColor : model::kGrey));
    picture_->setSource(card ? card->ResourceId : "");
    vocation_->setSource(card && isShowVocation_ ? "card_vocation_" + std::to_string(card->Vocation) : "");
    style_->setStyle(card ? card->Style : 0);
}

void CardConfigThumb::touch() {
    if (definition_) bubble(VIEW_CONFIG_CARD_DETAIL, definition_);
}

}  // namespace velmor::ui
