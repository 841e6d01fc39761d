/*
 * Keeps the formation as cells keyed by position, counted from 1, and derives everything else from
 * them: the lineup handed out, the free places and the sums in the footer. A drag exchanges whole
 * cells, cards included, while a change of team leaves the cells in place and alters the cards
 * inside them. Only the latter redraws the footer, since a swap leaves the sums as they were.
 */
#include "velmor/ui/formation/Sudoku.h"

#include <array>

#include "component/ComponentFactory.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/formation/TeamSums.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardThumb.h"

namespace velmor::ui {
namespace {

constexpr double kWidth = 420;
constexpr double kPictureTop = 110;

/// On the grid's picture, whose columns slant. The first column faces the enemy.
constexpr std::array<Point, model::kFormationPositions> kCellPoints{{
    {260, -10},
    {250, 85},
    {240, 180},
    {155, -10},
    {140, 85},
    {127, 180},
    {45, -10},
    {28, 85},
    {12, 180},
}};

}  // namespace

// One place on the grid. It holds a thumb even when free; a null card hides the thumb and is what
// marks the place as free.
class SudokuItem : public AnchorBox {
public:
    SudokuItem() : AnchorBox(105, 95, VAlign::Middle, HAlign::Center) {
        thumb_ = addChild(make<CardThumb>(nullptr, CardThumbOptions{.isShowCaptain = true}));
        thumb_->setDrag(true);
        thumb_->setVisible(false);
    }

    const Ref<model::CardObj>& cardObj() const { return thumb_->cardObj(); }

    void setCardObj(const Ref<model::CardObj>& card) {
        thumb_->setCardObj(card);
        thumb_->setVisible(card != nullptr);
    }

    bool takesDropAt(Point onStage) const { return kDropArea.contains(globalToLocal(onStage)); }

private:
    // Centred in the 105 by 95 cell, with margins of 14.5 at the sides and 9.5 above and below. A
    // drop on the margin misses the cell.
    static constexpr Rect kDropArea{14.5, 9.5, 76, 76};

    Ref<CardThumb> thumb_;
};

Sudoku::Sudoku(Ref<model::RoleObj> role, const model::Lineup& lineup, double height)
    : AnchorBox(kWidth, height), role_(std::move(role)) {
    addChild(getImage("embattle_grid"))->setY(kPictureTop);
    for (int position = 1; position <= model::kFormationPositions; ++position) {
        const auto cell = addChild(make<SudokuItem>());
        if (lineup.contains(position)) cell->setCardObj(lineup.at(position));
        place(cell, position);
    }
    footer_ = addChild(make<TeamSums>("g_font1051_l", 10), {.left = 10, .bottom = 10});
    drawFooter();
    listen(*this, BaseThumb::DRAG_FINISH, &Sudoku::onDrop);
}

model::Lineup Sudoku::cardItemList() const {
    model::Lineup lineup;
    for (const auto& [position, cell] : cells_) {
        if (cell->cardObj()) lineup[position] = cell->cardObj();
    }
    return lineup;
}

void Sudoku::adjustFormation(int oldPosition, int newPosition) {
    // This copy is needed because the first place() overwrites the entry at oldPosition. With
    // equal positions the cell just returns to its own point.
    const auto moved = cells_.at(oldPosition);
    place(cells_.at(newPosition), oldPosition);
    place(moved, newPosition);
}

void Sudoku::updateCard(const model::CardObjList& added, const model::CardObjList& removed) {
    for (const auto& card : added) {
        // The search runs again for each card, as the one before has filled a place: with 1 and 3
        // taken, two new cards go to 2 and 4.
        if (const auto free = positionOf(nullptr)) cells_.at(*free)->setCardObj(card);
    }
    for (const auto& card : removed) {
        if (const auto position = positionOf(card)) cells_.at(*position)->setCardObj(nullptr);
    }
    drawFooter();
}

void Sudoku::place(const Ref<SudokuItem>& cell, int position) {
    // Positions count from 1 and the table from 0: position 5 reads entry 4, {140, 85}, and the
    // cell lands at (140, 195).
    const Point point = kCellPoints.at(position - 1);
    cell->setPosition(point.x, kPictureTop + point.y);
    cell->setName("cell_" + std::to_string(position));
    cells_[position] = cell;
}

std::optional<int> Sudoku::positionOf(const Ref<model::CardObj>& card) const {
    // The map runs in ascending key order, so the first match is the lowest position. An unordered
    // container would break that.
    for (const auto& [position, cell] : cells_) {
        if (cell->cardObj() == card) return position;
    }
    return std::nullopt;
}

void Sudoku::onDrop(const ThumbDrop& drop) {
    const auto from = positionOf(static_cast<const CardThumb&>(*drop.thumb).cardObj());
    // The dropped thumb's card doesn't stand on this grid, so there is nothing to swap.
    if (!from) return;
    for (const auto& [position, cell] : cells_) {
        // An empty cell counts as a target too, which moves the card there and leaves its old
        // place free. A drop outside all the areas changes nothing.
        if (cell->takesDropAt({drop.globalX, drop.globalY})) return adjustFormation(*from, position);
    }
}

void Sudoku::drawFooter() {
    const auto cards = model::cardsOf(cardItemList());
    double combat = 0;
    for (const auto& card : cards) combat += card->Combat;
    footer_->show(outOf(model::leadershipOf(cards), toInt(role_->Leadership->Num)), toInt(combat));
}

}  // namespace velmor::ui
