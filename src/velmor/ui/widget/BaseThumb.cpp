/*
 * Gives tiles their common parts, picks the tile for a reward and turns touches into gestures. The
 * mode at the start of a touch decides whether it may become a tap or puts a copy on the stage.
 * Moves shift that copy, the end of the touch reports the outcome in a bubbling event, and a
 * cancelled touch or the tile's removal discards the copy.
 */
#include "velmor/ui/widget/BaseThumb.h"

#include "platform/display/Stage.h"
#include "platform/value/Number.h"
#include "velmor/module/CountItem.h"
#include "velmor/ui/widget/CardCountThumb.h"
#include "velmor/ui/widget/EquipCountThumb.h"
#include "velmor/ui/widget/ItemCountThumb.h"
#include "velmor/ui/widget/ItemThumb.h"
#include "velmor/ui/widget/LevelUI.h"

namespace velmor::ui {
namespace {

constexpr double kTenThousand = 10000;
constexpr double kLevelScale = 0.75;
constexpr double kDragAlpha = 0.5;

}  // namespace

BaseThumb::BaseThumb(double w, double h, bool isView)
    : AnchorBox(w, h, VAlign::Middle, HAlign::Center), isView_(isView) {}

Ref<BaseThumb> BaseThumb::createCountThumb(const model::CountItem& reward) {
    if (reward.card) return make<CardCountThumb>(reward.card, reward.num, false);
    if (reward.item) return make<ItemCountThumb>(reward.item, reward.num);
    if (reward.equip) return make<EquipCountThumb>(reward.equip, reward.num);
    return nullptr;
}

Ref<BaseThumb> BaseThumb::createCountThumb(Ref<model::ItemObj> stack, double count) {
    // Only whether the count is zero reaches the tile, not the number itself.
    return stack ? make<ItemThumb>(std::move(stack), count != 0) : nullptr;
}

void BaseThumb::addBlackSquare(double w, double h) {
    addChild(make<Quad>(w, h, 0x000000), kCentered);
}

Ref<GImageLoader> BaseThumb::addPicture(std::string name, double w, double h, const Anchors& anchors) {
    auto picture = addChild(getImageLoader({}, w, h, anchors));
    picture->setName(std::move(name));
    return picture;
}

Ref<GLabel> BaseThumb::addCountLabel() {
    auto label = addChild(getLabel({}, "g_font1080_l"), {.right = 8, .bottom = 5});
    label->setName("count");
    return label;
}

Ref<LevelUI> BaseThumb::addLevelBadge() {
    auto badge = addChild(make<LevelUI>(), {.right = -5, .top = -5});
    badge->setName("level");
    badge->setScale(kLevelScale);
    return badge;
}

std::string BaseThumb::countText(double count) {
    // 9999 is written in full, while 30000 becomes "3W".
    if (count < kTenThousand) return std::to_string(toInt(count));
    return std::to_string(toInt(count / kTenThousand)) + "W";
}

void BaseThumb::draw() {
    if (isInvalid(Dirty::Data)) drawTile();
    AnchorBox::draw();
}

void BaseThumb::onAddedToStage() {
    AnchorBox::onAddedToStage();
    if (isView_) listen(*this, TOUCH, &BaseThumb::onTouch);
}

void BaseThumb::onRemovedFromStage() {
    // The copy is a child of the stage, not of the tile, so it would otherwise stay behind.
    dropDragItem();
    AnchorBox::onRemovedFromStage();
}

void BaseThumb::onTouch(const Touch& step) {
    // Each phase clears the flag, and only a start outside drag mode sets it: Began then Ended is
    // a tap, but a Moved in between leaves nothing pending.
    const bool wasTapPending = std::exchange(isTapPending_, step.phase == TouchPhase::Began && !isDrag_);
    switch (step.phase) {
        case TouchPhase::Began:
            if (isDrag_) beginDrag();
            break;
        case TouchPhase::Moved:
            if (dragItem_) moveDrag(step);
            break;
        case TouchPhase::Ended:
            if (dragItem_) endDrag(step);
            if (wasTapPending) touch();
            break;
        case TouchPhase::Cancelled: dropDragItem(); break;
    }
}

void BaseThumb::beginDrag() {
    if (!stage() || !(dragItem_ = createDragItem())) return;
    dragStart_ = localToGlobal({box().width / 2, box().height / 2});
    // Hidden until the first move, so that a mere tap shows no copy.
    dragItem_->setVisible(false);
    stage()->addChild(dragItem_);
    dragItem_->centerPivot();
    dragItem_->setPosition(dragStart_);
    bubble(DRAG, Ref<BaseThumb>(dragItem_));
}

void BaseThumb::moveDrag(const Touch& step) {
    dragItem_->setAlpha(kDragAlpha);
    // Adding the finger's step, not taking its position, keeps the copy from jumping when the tile
    // is touched off centre.
    dragItem_->setPosition(dragItem_->x() + (step.position.x - step.previousPosition.x),
                           dragItem_->y() + (step.position.y - step.previousPosition.y));
    dragItem_->setVisible(true);
}

void BaseThumb::endDrag(const Touch& step) {
    // The member is emptied before the event, so a handler that takes the tile off the stage finds
    // no copy to drop. The local reference keeps the copy alive meanwhile.
    const auto copy = std::exchange(dragItem_, nullptr);
    // Only positions are compared, so a copy brought back exactly to its start also counts as a
    // selection.
    if (copy->position() == dragStart_) {
        bubble(SELECTED, std::static_pointer_cast<BaseThumb>(shared_from_this()));
    } else {
        bubble(DRAG_FINISH, {copy, step.position.x, step.position.y});
    }
    copy->removeFromParent(true);
}

void BaseThumb::dropDragItem() {
    if (const auto copy = std::exchange(dragItem_, nullptr)) copy->removeFromParent(true);
}

}  // namespace velmor::ui
