/*
 * Joins an item definition's tile with a count through Counted, which takes the count first.
 */
#pragma once

#include "velmor/ui/widget/Counted.h"
#include "velmor/ui/widget/ItemConfigThumb.h"

namespace velmor::ui {

class ItemCountThumb : public Counted<ItemConfigThumb> {
public:
    ItemCountThumb(Ref<model::ConfigItemObj> definition, double count) : Counted(count, std::move(definition)) {}
};

}  // namespace velmor::ui
