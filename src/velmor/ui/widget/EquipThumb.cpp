/*
 * Puts an owned piece on the equipment tile, with a lock and an optional level. Setting a piece
 * moves the listener to it and hands its definition to the base. Changes of use and position are
 * passed on as bubbling events, while a lock change redraws the tile.
 */
#include "velmor/ui/widget/EquipThumb.h"

#include "velmor/events/ViewEvent.h"
#include "velmor/module/equipList/EquipObj.h"
#include "velmor/ui/widget/LevelUI.h"

namespace velmor::ui {

EquipThumb::EquipThumb(Ref<model::EquipObj> piece, bool isShowLevel, bool isShowLock) : isShowLock_(isShowLock) {
    if (isShowLevel) level_ = addLevelBadge();
    lock_ = addPicture("lock", 0, 0, {.left = 0, .top = 0});
    setEquipObj(std::move(piece));
}

void EquipThumb::setEquipObj(Ref<model::EquipObj> piece) {
    pieceChanges_.cancel();
    piece_ = std::move(piece);
    if (piece_) pieceChanges_ = listen(*piece_, PROPERTY_CHANGE, &EquipThumb::onPieceChange);
    setConfigEquipObj(piece_ ? piece_->ConfigObj : nullptr);
}

void EquipThumb::onPieceChange(const PropertyChange& change) {
    const auto piece = piece_;  // a listener may give the tile another
    if (!piece) return;
    // The field's address tells which property changed. A level change alone matches none of these
    // and shows at the next redraw.
    if (change.field == &piece->IsLock) invalidate(Dirty::Data);
    if (change.field == &piece->IsUse) bubble(USE_EQUIP, piece);
    if (change.field == &piece->Position) bubble(CHANGE_POSITION, piece);
}

void EquipThumb::drawTile() {
    EquipConfigThumb::drawTile();
    // Hides the whole tile, so whatever lies behind it can be seen.
    setVisible(piece_ != nullptr);
    if (level_) level_->setLevel(piece_ ? piece_->Level.get() : 0);
    lock_->setSource(isShowLock_ && piece_ && piece_->IsLock != 0 ? "icon_lock" : "");
}

void EquipThumb::touch() {
    if (piece_) bubble(VIEW_EQUIP_DETAIL, Ref<model::EquipObj>(piece_));
}

}  // namespace velmor::ui
