#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

/// One star in the grade's colour, with the number of stars on it.
class CardQStar : public AnchorBox {
public:
    explicit CardQStar(const Ref<model::ConfigCardObj>& definition);
};

}  // namespace velmor::ui
