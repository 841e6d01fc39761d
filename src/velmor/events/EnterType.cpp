/*
 * Packs a route name and its type-erased arguments into an ENTER notification, to be kept for
 * later or sent at once.
 */
#include "velmor/events/EnterType.h"

#include "platform/mvc/Notifier.h"

namespace velmor {

std::vector<Notification> CombatCallback::data;

Notification routeTo(std::string_view routeName, std::any body) {
    return {ENTER, {std::string(routeName), std::move(body)}};
}

void enter(std::string_view routeName, std::any body) {
    Notifier::send(routeTo(routeName, std::move(body)));
}

}  // namespace velmor
