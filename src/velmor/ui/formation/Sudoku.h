#pragma once

#include "component/layout/AnchorBox.h"
#include "velmor/module/formation/Lineup.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class SudokuItem;
class TeamSums;
struct ThumbDrop;

/// The three-by-three formation grid, on which cards change places by being dragged. A tap on a card bubbles
/// `BaseThumb::SELECTED` on to the host.
class Sudoku : public AnchorBox {
public:
    Sudoku(Ref<model::RoleObj> role, const model::Lineup& lineup, double height);

    /// Where the cards stand now.
    model::Lineup cardItemList() const;
    /// Exchanges what stands at the two positions.
    void adjustFormation(int oldPosition, int newPosition);
    /// Each added card takes the lowest free position, before the removed ones leave theirs.
    void updateCard(const model::CardObjList& added, const model::CardObjList& removed);

private:
    void place(const Ref<SudokuItem>& cell, int position);
    /// The lowest position that holds the card, or that is free for null.
    std::optional<int> positionOf(const Ref<model::CardObj>& card) const;
    void onDrop(const ThumbDrop& drop);
    void drawFooter();

    Ref<model::RoleObj> role_;
    std::map<int, Ref<SudokuItem>> cells_;  // by position
    Ref<TeamSums> footer_;
};

}  // namespace velmor::ui
