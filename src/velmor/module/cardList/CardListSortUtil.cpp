/*
 * Orders cards by comparing tuples from left to right, so a later key matters only when all
 * earlier ones tie. Full ties keep their incoming order, because both sorts are stable.
 */
#include "velmor/module/cardList/CardListSortUtil.h"

#include <algorithm>
#include <tuple>

namespace velmor::model::CardListSortUtil {

// Both sort downward, so a negated key runs upward.

CardObjList sort(CardObjList cards) {
    std::ranges::stable_sort(cards, std::greater{}, [](const Ref<CardObj>& card) {
        return std::tuple(card->IsCaptain.get(), card->Position.get(), card->IsLock.get(), -card->Type,
                          card->ConfigObj->QualityColor, card->Level.get(), card->ConfigObj->Vocation);
    });
    return cards;
}

CardObjList sort2(CardObjList cards) {
    // A quality colour of 3 comes before 5 whatever the levels, since -3 is greater than -5.
    std::ranges::stable_sort(cards, std::greater{}, [](const Ref<CardObj>& card) {
        return std::tuple(-card->ConfigObj->QualityColor, card->Level.get(), card->ConfigObj->Vocation);
    });
    return cards;
}

}  // namespace velmor::model::CardListSortUtil
