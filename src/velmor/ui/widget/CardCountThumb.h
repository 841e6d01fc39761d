/*
 * Joins the card definition tile to a count label, passing the count first because Counted takes
 * it before the tile's own arguments.
 */
#pragma once

#include "velmor/ui/widget/CardConfigThumb.h"
#include "velmor/ui/widget/Counted.h"

namespace velmor::ui {

class CardCountThumb : public Counted<CardConfigThumb> {
public:
    CardCountThumb(Ref<model::ConfigCardObj> definition, double count, bool isShowVocation = true)
        : Counted(count, std::move(definition), isShowVocation) {}
};

}  // namespace velmor::ui
