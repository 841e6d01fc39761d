#pragma once

#include "component/layout/VBox.h"

namespace velmor::model {
class ConfigItemObj;
}

namespace velmor::ui {

/// An item's tile, name and type, what it does and where it is found.
class ItemDeatilInfo : public VBox {
public:
    ItemDeatilInfo(const Ref<model::ConfigItemObj>& item, double w, double h);
};

}  // namespace velmor::ui
