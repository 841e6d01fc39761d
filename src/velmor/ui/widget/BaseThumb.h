#pragma once

#include "component/ComponentFactory.h"
#include "component/layout/AnchorBox.h"

namespace velmor::model {
class CardObj;
class ConfigCardObj;
class ConfigEquipObj;
class ConfigItemObj;
class EquipObj;
class GiftObj;
class ItemObj;
class RoleObj;
struct CountItem;
}  // namespace velmor::model

namespace velmor::ui {

class BaseThumb;
class LevelUI;

struct ThumbDrop {
    Ref<BaseThumb> thumb;  ///< The drag copy.
    double globalX = 0;
    double globalY = 0;
};

/// A tile: the small framed picture of one thing. A touch that ends without having moved is a tap; in drag mode a copy
/// follows the finger instead.
class BaseThumb : public AnchorBox {
public:
    static constexpr double kSize = 76;

    /// These bubble in drag mode: first with the copy; then with the tile if the copy has not moved, else with the
    /// drop.
    static constexpr EventType<Ref<BaseThumb>> DRAG{"thumbDrag"};
    static constexpr EventType<Ref<BaseThumb>> SELECTED{"thumbSelected"};
    static constexpr EventType<ThumbDrop> DRAG_FINISH{"thumbDragFinish"};

    explicit BaseThumb(double w = 0, double h = 0, bool isView = true);

    /// Null for a reward without a definition.
    static Ref<BaseThumb> createCountThumb(const model::CountItem& reward);
    /// Shows the stack's own count, unless `count` is 0.
    static Ref<BaseThumb> createCountThumb(Ref<model::ItemObj> stack, double count);

    /// Whether it reacts to touches. Read once, when it is first shown.
    bool isView() const { return isView_; }
    void setView(bool isView) { isView_ = isView; }
    bool isDrag() const { return isDrag_; }
    void setDrag(bool isDrag) { isDrag_ = isDrag; }

protected:
    /// The tap.
    virtual void touch() {}
    /// Null for a tile that cannot be dragged.
    virtual Ref<BaseThumb> createDragItem() { return nullptr; }
    /// Brings the parts up to date after `invalidate(Dirty::Data)`.
    virtual void drawTile() {}

    void addBlackSquare(double w, double h);
    /// Empty, and centred unless it is given anchors. A length of 0 follows the picture.
    Ref<GImageLoader> addPicture(std::string name, double w = 0, double h = 0, const Anchors& anchors = kCentered);
    Ref<GLabel> addCountLabel();
    Ref<LevelUI> addLevelBadge();
    /// From ten thousand on, whole ten-thousands: "1W".
    static std::string countText(double count);

    void draw() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void onTouch(const Touch& step);
    void beginDrag();
    void moveDrag(const Touch& step);
    void endDrag(const Touch& step);
    void dropDragItem();

    bool isView_;
    bool isDrag_ = false;
    bool isTapPending_ = false;
    Ref<BaseThumb> dragItem_;
    Point dragStart_;
};

}  // namespace velmor::ui
