/*
 * Lays the unworn pieces into a fixed grid of cells by their positions, and turns taps and buttons
 * into events. The list and cells_ share the same cell objects, so cells are changed in place and
 * then redrawn with refresh. New pieces, or a change to where a piece lies or whether it is worn,
 * lead to placePieces, while role_->EquipmentNum sets how many cells are open. Nothing is bought,
 * tidied or sold here: the bag waits for its data to change.
 */
#include "velmor/ui/equip/EquipList.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/widget/EquipThumb.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {

using model::EquipObj;

// index counts from 0, whereas a piece's Position counts from 1. A cell stays locked until
// updateLocks has compared it with the role.
struct BagCell {
    int index = 0;
    bool isLock = true;
    Ref<EquipObj> equipObj;
};

namespace {

constexpr int kTextTidy = 3253;
constexpr int kTextBuyCells = 3254;
constexpr int kTextSellJunk = 3270;
constexpr int kTextSellAll = 3360;
constexpr int kTextConfirmSellAll = 3361;
constexpr int kTextNothingUnlocked = 3362;
constexpr int kTextNoJunk = 3363;

constexpr int kCellCount = 100;
constexpr double kFooterHeight = 80;

class EquipSlotItem : public GListItem<BagCell> {
public:
    EquipSlotItem()
        : GListItem(BaseThumb::kSize, BaseThumb::kSize),
          frame_(addChild(getImageLoader({}, 0, 0, kCentered))),
          thumb_(addChild(make<EquipThumb>(nullptr, false, true), kCentered)) {}

private:
    void drawItem(const Ref<BagCell>& cell) override {
        frame_->setSource(cell->isLock ? "lock" : "border_14");
        thumb_->setEquipObj(cell->equipObj);
    }

    Ref<GImageLoader> frame_;
    Ref<EquipThumb> thumb_;
};

}  // namespace

EquipList::EquipList(Ref<model::RoleObj> role, model::EquipObjList pieces, double w, double h)
    : VBox(10, HAlign::Center, w, h), role_(std::move(role)) {
    // The cells must exist before the watch and the first update, because both lead to
    // updateLocks, which uses cells_ and list_.
    addCells(w, h - kFooterHeight);
    addChild(getDivider(w));
    addButtons();
    watch(role_->EquipmentNum, &EquipList::updateLocks);
    updateEquipList(std::move(pieces));
}

void EquipList::addCells(double w, double h) {
    for (int index = 0; index < kCellCount; ++index) cells_.push_back(make<BagCell>(BagCell{.index = index}));
    list_ = addChild(getList<BagCell>(w, h, TiledRowsLayout{.horizontalGap = 10, .verticalGap = 5}));
    list_->setRowType<EquipSlotItem>();
    list_->setDataProvider(cells_);
    list_->onSelect(owned(&EquipList::onCellTap));
}

void EquipList::addButtons() {
    const auto row = addChild(make<HBox>(3));
    row->addChild(getButton(tr(kTextTidy), "cleanUp_btn", owned([this] { bubble(CLEAN_UP); }), ButtonTheme::buttonB));
    row->addChild(getButton(tr(kTextSellJunk), "sell_btn", owned(&EquipList::sellJunk), ButtonTheme::buttonB));
    row->addChild(getButton(tr(kTextSellAll), "allsell_btn", owned(&EquipList::sellUnlocked), ButtonTheme::buttonB));
}

void EquipList::updateEquipList(model::EquipObjList pieces) {
    pieces_ = std::move(pieces);
    for (const auto& piece : pieces_) listen(*piece, PROPERTY_CHANGE, &EquipList::onPieceChange);
    placePieces();
}

// The cells are filled in place, so that the list stays where the player has scrolled it.
void EquipList::placePieces() {
    // The locks come first, since the loop that fills the cells reads isLock.
    updateLocks();
    for (const auto& cell : cells_) cell->equipObj = nullptr;
    for (const auto& piece : pieces_) {
        // A piece at position 1 goes to index 0. Worn pieces, those in locked cells and those
        // without a cell are left out, and if two share a position, the later one in pieces_ is
        // shown.
        const auto cell = list_->itemAt(piece->Position - 1);
        if (cell && !cell->isLock && piece->IsUse == 0) cell->equipObj = piece;
    }
    list_->refresh();
}

void EquipList::updateLocks() {
    // With an EquipmentNum of 30, indices 0 to 29 are open and 30 is the first locked one.
    for (const auto& cell : cells_) cell->isLock = cell->index >= role_->EquipmentNum;
    list_->refresh();
}

void EquipList::onPieceChange(Event& event, const PropertyChange& change) {
    const auto* piece = event.targetAs<EquipObj>();
    // The changed field is recognised by its address. Changes to other fields move no piece, so
    // they don't cause the grid to be filled again.
    if (change.field == &piece->IsUse || change.field == &piece->Position) placePieces();
}

void EquipList::onCellTap(const Ref<BagCell>& cell) {
    // A cell acts as a button here, so none stays selected after a tap.
    list_->clearSelection();
    if (!cell->isLock) return;
    // The purchase covers the locked cells up to and including the tapped one. With 30 open, a tap
    // on index 34 asks for 34 + 1 - 30 = 5 cells, and at a unit price of 2 the alert says 10.
    const int count = cell->index + 1 - role_->EquipmentNum;
    const int price = count * Config::getGameConfig("Equipment_BagMoney");
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextBuyCells, price, count),
                       .onYes = owned([this, count] { bubble(BUY_BAG, count); })});
}

EquipList::Ids EquipList::idsInList(const std::function<bool(const EquipObj&)>& matches) const {
    Ids ids;
    for (const auto& piece : pieces_) {
        if (matches(*piece)) ids.push_back(piece->Id);
    }
    return ids;
}

void EquipList::sellJunk() {
    // These go out without a question, unlike the sale of unlocked pieces below.
    const Ids ids = idsInList([](const EquipObj& piece) { return piece.ConfigObj->Quality == 0; });
    if (ids.empty()) return raiseTip(*this, tr(kTextNoJunk));
    bubble(SELL_EQUIP, ids);
}

void EquipList::sellUnlocked() {
    const Ids ids = idsInList([](const EquipObj& piece) { return piece.IsLock == 0; });
    if (ids.empty()) return raiseTip(*this, tr(kTextNothingUnlocked));
    // The ids are gathered before the question is put, and a yes sends that same list.
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = tr(kTextConfirmSellAll), .onYes = owned([this, ids] {
                                                                                         bubble(SELL_EQUIP, ids);
                                                                                     })});
}

}  // namespace velmor::ui
