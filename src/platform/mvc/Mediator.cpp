/*
 * Keeps the handlers in a plain list searched by name from the front, so names stay unique.
 */
#include "platform/mvc/Mediator.h"

namespace platform {

Mediator::Mediator(std::string_view name) : name_(name) {}
Mediator::~Mediator() = default;

void Mediator::addInterest(std::string_view name, Handler handler) {
    if (!handlerFor(name)) interests_.emplace_back(name, std::move(handler));
}

// The pointer leads into `interests_`, so listing another name may leave it dangling.
const Mediator::Handler* Mediator::handlerFor(std::string_view name) const {
    for (const auto& [interest, handler] : interests_) {
        if (interest == name) return &handler;
    }
    return nullptr;
}

}  // namespace platform
