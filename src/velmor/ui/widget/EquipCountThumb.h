/*
 * Joins the equipment definition tile to a count label, with the count handed over first as
 * Counted expects.
 */
#pragma once

#include "velmor/ui/widget/Counted.h"
#include "velmor/ui/widget/EquipConfigThumb.h"

namespace velmor::ui {

class EquipCountThumb : public Counted<EquipConfigThumb> {
public:
    EquipCountThumb(Ref<model::ConfigEquipObj> definition, double count) : Counted(count, std::move(definition)) {}
};

}  // namespace velmor::ui
