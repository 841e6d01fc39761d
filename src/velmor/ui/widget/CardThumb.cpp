/*
 * Puts an owned card on the definition tile, adding a captain mark and an optional level badge.
 * Setting a card moves the captain watch to it and hands its definition to the base, whose
 * invalidation leads to a redraw of everything.
 */
#include "velmor/ui/widget/CardThumb.h"

#include "velmor/events/ViewEvent.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/widget/LevelUI.h"

namespace velmor::ui {

CardThumb::CardThumb(Ref<model::CardObj> card, const CardThumbOptions& options)
    : CardConfigThumb(nullptr, options.isShowVocation, options.isView), options_(options) {
    if (options.isShowLevel) level_ = addLevelBadge();
    captain_ = addPicture("captain", 0, 0, {.horizontalCenter = 0, .top = -20});
    setCardObj(std::move(card));
}

void CardThumb::setCardObj(Ref<model::CardObj> card) {
    // A null card starts no new watch, so the old one has to be ended here.
    captainWatch_.cancel();
    card_ = std::move(card);
    if (card_) captainWatch_ = watch(card_->IsCaptain, [this] { invalidate(Dirty::Data); });
    setConfigCardObj(card_ ? card_->ConfigObj : nullptr);
}

std::optional<int> CardThumb::shownLevel() const {
    return card_ ? std::optional(card_->Level.get()) : std::nullopt;
}

void CardThumb::drawTile() {
    CardConfigThumb::drawTile();
    captain_->setSource(options_.isShowCaptain && card_ && card_->IsCaptain != 0 ? "icon_captain" : "");
    if (!level_) return;
    // Read through the virtual method, so a subclass can show another level or hide the badge.
    const auto level = shownLevel();
    level_->setVisible(level.has_value());
    level_->setLevel(level.value_or(0));
}

void CardThumb::touch() {
    if (card_) bubble(VIEW_CARD_DETAIL, card_);
}

Ref<BaseThumb> CardThumb::createDragItem() {
    return make<CardThumb>(card_, options_);
}

}  // namespace velmor::ui
