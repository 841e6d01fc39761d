/*
 * Carries the static calls of `Notifier` to the facade that is current when they are made, and
 * answers a wrong body type or a missing proxy with `std::logic_error`.
 */
#include "platform/mvc/Notifier.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/mvc/Facade.h"

namespace platform {

void Delivery::requireBody(const std::type_info& expected) const {
    if (bodyType != expected) throw std::logic_error(fmt::format("\"{}\" was sent with another type of body", name));
}

void Notifier::send(const Notification& notification) {
    Facade::current().deliver(notification);
}

void Notifier::deliver(const Delivery& delivery) {
    Facade::current().deliver(delivery);
}

Proxy* Notifier::findProxy(std::string_view name) {
    // The temporary `Ref` ends here, so the plain pointer relies on the registry still holding the
    // proxy.
    return Facade::current().retrieveProxy(name).get();
}

Proxy& Notifier::requireProxy(std::string_view name) {
    Proxy* found = findProxy(name);
    if (!found) throw std::logic_error(fmt::format("there is no proxy \"{}\"", name));
    return *found;
}

}  // namespace platform
