#pragma once

#include "component/layout/VBox.h"

namespace velmor::model {
class GiftObj;
}

namespace velmor::ui {

/// A gift's name over the list of what it holds. One that can be bought leaves room for a button below.
class GiftDeatilInfo : public VBox {
public:
    GiftDeatilInfo(const Ref<model::GiftObj>& gift, double w, double h);
};

}  // namespace velmor::ui
