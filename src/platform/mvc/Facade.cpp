/*
 * Keeps the single registry of commands, proxies and mediators and delivers notifications to them.
 * Registering stores an object before its `onRegister` runs; removing takes it out before its
 * `onRemove` runs and then retires it. A notification reaches the command bound to its name first,
 * then the mediators that had a handler for it when delivery began. Removal needs a living `Loop`,
 * which holds the object until the frame ends.
 */
#include "platform/mvc/Facade.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/loop/Loop.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

namespace platform {
namespace {

Facade* currentFacade = nullptr;

}  // namespace

Facade::Facade() {
    if (currentFacade) throw std::logic_error("a facade exists already");
    currentFacade = this;
}

Facade::~Facade() {
    clearRegistries();
    currentFacade = nullptr;
}

Facade& Facade::current() {
    if (!currentFacade) throw std::logic_error("there is no facade");
    return *currentFacade;
}

// Unlike the remove methods, this never calls `onRemove`.
void Facade::clearRegistries() {
    commands_.clear();
    for (const auto& mediator : mediators_) mediator->retire();
    for (const auto& [name, proxy] : proxies_) proxy->retire();
    // The member is already empty while the old contents are destroyed, so a destructor that looks
    // here finds nothing half freed.
    std::exchange(mediators_, {});
    std::exchange(proxies_, {});
}

void Facade::bindCommand(std::string_view name, void (*run)(const Delivery&)) {
    if (!commands_.emplace(name, run).second) {
        // A second binding would take the first one's place without a word.
        throw std::logic_error(fmt::format("\"{}\" is bound to a command already", name));
    }
}

bool Facade::hasCommand(std::string_view name) const {
    return commands_.contains(name);
}

void Facade::removeCommand(std::string_view name) {
    if (const auto found = commands_.find(name); found != commands_.end()) commands_.erase(found);
}

void Facade::registerProxy(std::string_view name, Ref<Proxy> proxy) {
    // An earlier proxy of that name gets its `onRemove` before the new one is stored.
    removeProxy(name);
    proxies_.emplace(name, proxy);
    proxy->onRegister();
}

Ref<Proxy> Facade::retrieveProxy(std::string_view name) const {
    const auto found = proxies_.find(name);
    return found == proxies_.end() ? nullptr : found->second;
}

void Facade::removeProxy(std::string_view name) {
    const auto found = proxies_.find(name);
    if (found == proxies_.end()) return;
    const Ref<Proxy> proxy = found->second;
    proxies_.erase(found);
    Loop::current().retire(proxy);
    proxy->onRemove();
    proxy->retire();
}

void Facade::registerMediator(Ref<Mediator> mediator) {
    mediators_.push_back(mediator);
    mediator->registered_ = true;
    mediator->onRegister();
}

Ref<Mediator> Facade::retrieveMediator(std::string_view name) const {
    // Searched from the back, so of two mediators with the same name the later one is found, and
    // removing by name uncovers the earlier.
    const auto found =
        std::find_if(mediators_.rbegin(), mediators_.rend(), [name](const auto& each) { return each->name() == name; });
    return found == mediators_.rend() ? nullptr : *found;
}

void Facade::removeMediator(std::string_view name) {
    if (const auto mediator = retrieveMediator(name)) removeMediator(*mediator);
}

void Facade::removeMediator(Mediator& mediator) {
    // Clearing the flag first makes a second removal, even one from within `onRemove`, return at
    // once.
    if (!std::exchange(mediator.registered_, false)) return;
    const auto found =
        std::find_if(mediators_.begin(), mediators_.end(), [&](const auto& each) { return each.get() == &mediator; });
    // Must come before the erase: the registry may hold the last reference, and `mediator` is
    // still used below.
    Loop::current().retire(*found);
    mediators_.erase(found);
    mediator.onRemove();
    mediator.retire();
}

void Facade::deliver(const Notification& notification) {
    const Notification kept = notification;  // a handler may drop the one that it was given
    deliver({kept.name_, *kept.bodyType_, kept.body_.get()});
}

void Facade::deliver(const Delivery& delivery) {
    // Collected before anything runs, since the command or a handler may register and remove
    // mediators. One registered meanwhile does not hear this notification, and one removed
    // meanwhile is skipped by the check of `registered_`.
    std::vector<std::pair<Ref<Mediator>, Mediator::Handler>> listeners;
    for (const auto& mediator : mediators_) {
        if (const auto* handler = mediator->handlerFor(delivery.name)) listeners.emplace_back(mediator, *handler);
    }
    if (const auto command = commands_.find(delivery.name); command != commands_.end()) command->second(delivery);
    for (const auto& [mediator, handler] : listeners) {
        if (mediator->registered_) handler(delivery);
    }
}

}  // namespace platform
