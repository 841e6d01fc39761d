/*
 * Holds the free functions that pick cards, ask the player about them and reckon their experience.
 * Callers pass the card lists in, and no state is kept between calls.
 */
#include "velmor/ui/cardList/CardChoice.h"

#include <algorithm>

#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"

namespace velmor::ui {
namespace {

constexpr int kTextValuableCards = 3423;
constexpr int kTextNothingToChoose = 3461;
/// Cards of this kind never grow, so they are the first to go.
constexpr model::CardKind kAutoChosenKind = model::kChampionCard;

}  // namespace

std::vector<std::string> idsOf(const model::CardObjList& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards) ids.push_back(card->Id);
    return ids;
}

model::CardObjList autoChoice(const model::CardObjList& cards, std::size_t searched) {
    model::CardObjList chosen;
    // Both limits apply at once: the search ends at the shorter of searched and the list, or as
    // soon as six cards are chosen.
    for (std::size_t i = 0; i < std::min(searched, cards.size()) && chosen.size() < kMostChosen; ++i) {
        if (cards[i]->Type == kAutoChosenKind) chosen.push_back(cards[i]);
    }
    return chosen;
}

void showNothingToChoose(EventDispatcher& view) {
    raiseTip(view, tr(kTextNothingToChoose));
}

bool asksBeforeConsuming(const model::CardObjList& cards) {
    return std::ranges::any_of(cards, [](const auto& card) { return card->ConfigObj->QualityColor >= model::kBlue; });
}

void confirmConsuming(EventDispatcher& view, const model::CardObjList& cards, const Callback<>& consume) {
    if (!asksBeforeConsuming(cards)) return consume();
    raiseAlert(view, {.kind = AlertEvent::WHETHER, .text = tr(kTextValuableCards), .onYes = consume});
}

// Adds each card's AwardExp to a running copy of the target's Exp, so the target itself stays
// unchanged. If the second of three cards reaches the top level, the loop returns 2 and the third
// is not looked at.
std::size_t fodderToMaxLevel(const model::CardObj& target, const model::CardObjList& fodder) {
    double exp = target.Exp;
    for (std::size_t i = 0; i < fodder.size(); ++i) {
        exp += fodder[i]->AwardExp;
        if (target.getBasicAttributes(exp).level >= target.ConfigObj->Level) return i + 1;
    }
    return 0;
}

}  // namespace velmor::ui
