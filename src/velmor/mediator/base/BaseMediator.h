#pragma once

#include "core/Platform.h"
#include "platform/mvc/Mediator.h"

namespace platform {
class DisplayObjectContainer;
}

namespace velmor {

/// A mediator on a part of the display list.
class BaseMediator : public Mediator {
public:
    BaseMediator(std::string_view name, Ref<DisplayObjectContainer> container)
        : Mediator(name), container_(std::move(container)) {}

    DisplayObjectContainer& container() const { return *container_; }

private:
    Ref<DisplayObjectContainer> container_;
};

/// Lives for the whole run and builds many views on one layer.
class MultiMediator : public BaseMediator {
public:
    using BaseMediator::BaseMediator;
};

}  // namespace velmor
