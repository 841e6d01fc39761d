#pragma once

#include "platform/event/Observable.h"
#include "velmor/ui/widget/EquipConfigThumb.h"

namespace velmor::ui {

/// The tile of an owned piece; hidden while it has none. It follows the lock.
class EquipThumb : public EquipConfigThumb {
public:
    /// These bubble when the piece's `IsUse`, or its `Position`, changes.
    static constexpr EventType<Ref<model::EquipObj>> USE_EQUIP{"useEquip"};
    static constexpr EventType<Ref<model::EquipObj>> CHANGE_POSITION{"changePosition"};

    explicit EquipThumb(Ref<model::EquipObj> piece = nullptr, bool isShowLevel = false, bool isShowLock = false);

    const Ref<model::EquipObj>& equipObj() const { return piece_; }
    void setEquipObj(Ref<model::EquipObj> piece);

private:
    void onPieceChange(const PropertyChange& change);
    void drawTile() override;
    void touch() override;

    Ref<model::EquipObj> piece_;
    bool isShowLock_;
    Subscription pieceChanges_;
    Ref<LevelUI> level_;
    Ref<GImageLoader> lock_;
};

}  // namespace velmor::ui
