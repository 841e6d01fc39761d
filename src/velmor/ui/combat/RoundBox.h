/*
 * Declares a round display that binds to its map object on construction.
 */
#pragma once

#include "component/layout/HBox.h"

namespace velmor::model {
class MapObj;
}

namespace velmor::ui {

/// "Round 3/30".
class RoundBox : public HBox {
public:
    explicit RoundBox(const Ref<model::MapObj>& mapObj);
};

}  // namespace velmor::ui
