#include "velmor/mediator/base/SingleMediator.h"

#include "core/IView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/Facade.h"
#include "velmor/events/CommandEvent.h"

namespace velmor {

SingleMediator::SingleMediator(std::string_view name, Ref<DisplayObjectContainer> view)
    : BaseMediator(name, std::move(view)) {
    listen(container(), REMOVED_FROM_STAGE, &SingleMediator::onViewLeft);
}

void SingleMediator::onViewLeft() {
    hasViewLeft_ = true;
    Facade::current().removeMediator(*this);
}

void SingleMediator::onRemove() {
    removeView();
    send(MEDIATOR_REMOVE, name());
}

void SingleMediator::removeView() {
    if (hasViewLeft_) return;
    if (auto* view = dynamic_cast<IView*>(&container())) view->remove();
    // An overlay stays where it is, and a framed window has only begun its closing zoom.
    if (!hasViewLeft_) container().removeFromParent();
}

}  // namespace velmor
