#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

/// The handbook's page about one card definition.
class HandBookCardContent : public AnchorBox {
public:
    static constexpr EventType<> SHOW_HAND_BOOK_LIST{"showHandBookList"};

    explicit HandBookCardContent(const Ref<model::ConfigCardObj>& definition);
};

}  // namespace velmor::ui
