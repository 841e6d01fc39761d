#pragma once

#include <string>
#include <vector>

#include "velmor/module/card/CardObj.h"

/// The rules by which cards are chosen to be sold, decomposed or devoured.
namespace velmor::ui {

/// The most cards that an auto-select box ticks, and that one devour takes.
inline constexpr std::size_t kMostChosen = 6;

std::vector<std::string> idsOf(const model::CardObjList& cards);

/// What an auto-select box ticks among the first `searched` cards.
model::CardObjList autoChoice(const model::CardObjList& cards, std::size_t searched = SIZE_MAX);

/// The tip of an auto-select box that has found nothing.
void showNothingToChoose(EventDispatcher& view);

/// True when one of the cards is blue or better, so that consuming them waits for the player to agree.
bool asksBeforeConsuming(const model::CardObjList& cards);

/// Runs `consume` at once, unless `asksBeforeConsuming`: then only when the player agrees.
void confirmConsuming(EventDispatcher& view, const model::CardObjList& cards, const Callback<>& consume);

/// How many of the fodder cards, taken in order, lift the target to its highest level; 0 when all of them do not.
std::size_t fodderToMaxLevel(const model::CardObj& target, const model::CardObjList& fodder);

}  // namespace velmor::ui
