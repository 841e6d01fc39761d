/*
 * Draws an item definition as a picture in a quality frame, both in a greyed variant when isGreyed
 * says so. The setter stores and invalidates, and drawTile derives the two sources.
 */
#include "velmor/ui/widget/ItemConfigThumb.h"

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/item/ConfigItemObj.h"

namespace velmor::ui {

ItemConfigThumb::ItemConfigThumb(Ref<model::ConfigItemObj> definition, double w, double h)
    : BaseThumb(w, h), definition_(std::move(definition)) {
    addBlackSquare(w - 5, h - 5);
    picture_ = addPicture("picture", w - 10, h - 10);
    frame_ = addPicture("frame", w, h);
}

void ItemConfigThumb::setConfigItemObj(Ref<model::ConfigItemObj> definition) {
    definition_ = std::move(definition);
    invalidate(Dirty::Data);
}

void ItemConfigThumb::drawTile() {
    const std::string variant = isGreyed() ? "_1" : "";
    const std::string icon = definition_ ? definition_->IconPack : "";
    // Quality 3 gives "border_2_3", or "border_2_3_1" when greyed; no definition counts as quality
    // 1.
    frame_->setSource("border_2_" + std::to_string(definition_ ? definition_->Quality : 1) + variant);
    // Not every icon need have a greyed variant, so the library is asked first and the plain icon
    // is the fallback.
    picture_->setSource(isGreyed() && Manager::uiLibrary().getTexture(icon + variant) ? icon + variant : icon);
}

void ItemConfigThumb::touch() {
    if (definition_) bubble(VIEW_ITEM_DETAIL, definition_->BaseId);
}

}  // namespace velmor::ui
