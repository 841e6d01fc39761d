#pragma once

#include "core/Platform.h"

namespace velmor {

/// A control that is shown once: it disposes itself, with all that it holds, when it leaves the stage. Views are
/// rebuilt, never moved.
template <class Base>
class SingleUse : public Base {
public:
    using Base::Base;

protected:
    void onRemovedFromStage() override {
        Base::onRemovedFromStage();
        this->dispose();
    }
};

}  // namespace velmor
