/*
 * Adds a row of stars to the card row, refilled from the card's definition whenever the row is
 * drawn; a null card clears them.
 */
#include "velmor/ui/widget/CardListAllItem.h"

#include "velmor/ui/widget/CardQualityStar.h"

namespace velmor::ui {
namespace {

/// Seven stars have to fit.
constexpr double kStarGap = -1;

}  // namespace

CardListAllItem::CardListAllItem(double w, double h, bool isShowLock)
    : CardListItem(w, h, isShowLock), stars_(infoArea().addChild(make<CardQualityStar>(nullptr, true, kStarGap))) {}

void CardListAllItem::drawItem(const Ref<model::CardObj>& card) {
    CardListItem::drawItem(card);
    stars_->setCardObj(card ? card->ConfigObj : nullptr);
}

}  // namespace velmor::ui
