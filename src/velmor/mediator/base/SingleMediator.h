#pragma once

#include "velmor/mediator/base/BaseMediator.h"

namespace velmor {

/// The mediator of one view. It lives exactly as long as the view is on the stage: when either is taken away the other
/// follows, and "MediatorRemoveCommand" is sent once.
class SingleMediator : public BaseMediator {
public:
    SingleMediator(std::string_view name, Ref<DisplayObjectContainer> view);

protected:
    void onRemove() override;

private:
    void onViewLeft();
    void removeView();

    bool hasViewLeft_ = false;
};

/// A `SingleMediator` that knows its view's class. A subclass inherits the constructor and, in `onRegister`, listens to
/// its view and lists its notifications with `addEvent`.
template <class ViewClass>
class MediatorOf : public SingleMediator {
public:
    using View = ViewClass;
    using SingleMediator::SingleMediator;

protected:
    View& view() const { return static_cast<View&>(container()); }
};

}  // namespace velmor
