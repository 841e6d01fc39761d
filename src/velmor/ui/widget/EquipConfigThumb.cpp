/*
 * Shows an equipment definition as a smaller picture on a frame coloured by quality. Setting a
 * definition marks the data dirty, drawTile picks the textures, and a touch bubbles the definition
 * if there is one.
 */
#include "velmor/ui/widget/EquipConfigThumb.h"

#include "velmor/events/ViewEvent.h"
#include "velmor/module/equipList/ConfigEquipObj.h"

namespace velmor::ui {
namespace {

constexpr double kPictureSize = 66;

}  // namespace

EquipConfigThumb::EquipConfigThumb(Ref<model::ConfigEquipObj> definition)
    : BaseThumb(kSize, kSize), definition_(std::move(definition)) {
    frame_ = addPicture("frame");
    addBlackSquare(kPictureSize, kPictureSize);
    picture_ = addPicture("picture", kPictureSize, kPictureSize);
}

void EquipConfigThumb::setConfigEquipObj(Ref<model::ConfigEquipObj> definition) {
    definition_ = std::move(definition);
    invalidate(Dirty::Data);
}

void EquipConfigThumb::drawTile() {
    // The lowest frame is 1: a null definition or quality 0 gives "border_2_1", quality 4 gives
    // "border_2_4".
    frame_->setSource("border_2_" + std::to_string(definition_ ? std::max(definition_->Quality, 1) : 1));
    picture_->setSource(definition_ ? definition_->ResourceId : "");
}

void EquipConfigThumb::touch() {
    if (definition_) bubble(VIEW_CONFIG_EQUIP_DETAIL, definition_);
}

}  // namespace velmor::ui
