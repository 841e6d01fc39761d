/*
 * Measures, converts and changes line-ups without touching the caller's map. Its ascending keys
 * set the order in which cards are listed, paid for and given a place.
 */
#include "velmor/module/formation/Lineup.h"

namespace velmor::model {

int leadershipOf(const CardObjList& cards) {
    double sum = 0;
    for (const auto& card : cards) sum += card->ConfigObj->Leadership;
    return toInt(sum);
}

CardObjList cardsOf(const Lineup& lineup) {
    CardObjList cards;
    for (const auto& [position, card] : lineup) cards.push_back(card);
    return cards;
}

Value positionMapOf(const Lineup& lineup) {
    Value ids = Value::map();
    for (const auto& [position, card] : lineup) ids.set(std::to_string(position), card->Id);
    return ids;
}

Lineup trimmedTo(const Lineup& lineup, double leadership) {
    Lineup kept;
    double sum = 0;
    for (const auto& [position, card] : lineup) {
        // Cards left out still count. With a limit of 10 and costs of 4, 8 and 3 the sums run 4,
        // 12, 15, so only the first stays, plus the captain wherever it stands.
        sum += card->ConfigObj->Leadership;
        if (sum <= leadership || card->IsCaptain != 0) kept[position] = card;
    }
    return kept;
}

Lineup joinedBy(Lineup lineup, const Ref<CardObj>& card) {
    for (int position = 1; position <= kFormationPositions; ++position) {
        // A taken position refuses the card and the search goes on; with all nine taken the
        // line-up comes back unchanged.
        if (lineup.emplace(position, card).second) break;
    }
    return lineup;
}

}  // namespace velmor::model
