/*
 * Shows the current round next to a picture and follows record_index as it changes. The index is
 * one behind the round shown, so 2 reads as "3/30"; the 30 is fixed text.
 */
#include "velmor/ui/combat/RoundBox.h"

#include "component/ComponentFactory.h"
#include "velmor/module/combat/MapObj.h"
#include "velmor/ui/widget/NumberHUi.h"

namespace velmor::ui {
namespace {

std::string roundText(int recordIndex) {
    return std::to_string(recordIndex + 1) + "/30";
}

}  // namespace

RoundBox::RoundBox(const Ref<model::MapObj>& mapObj) : HBox(0, VAlign::Middle) {
    addChild(getImage("combat_round"));
    const auto number = addChild(make<NumberHUi>("number_white_", roundText(mapObj->record_index)));
    watch(mapObj->record_index, [number](int index) { number->setValue(roundText(index)); });
}

}  // namespace velmor::ui
