#pragma once

#include "component/GSpriteUI.h"

namespace velmor::model {
class CardObj;
}

namespace velmor::ui {

/// The bar under a fighter.
class HP : public GSpriteUI {
public:
    HP(const Ref<model::CardObj>& fighter, double width);
};

}  // namespace velmor::ui
