#pragma once

#include <map>
#include <vector>

#include "platform/event/Owner.h"
#include "platform/mvc/Notifier.h"

namespace platform {

class Mediator;

/// The registries of commands, proxies and mediators. One facade exists at a time, within the life of the loop.
///
/// A notification runs the command bound to its name, then reaches the mediators that listed it when it was sent, in
/// the order of their registration; one removed meanwhile is passed over.
class Facade : public Owner, public Notifier {
public:
    Facade();
    ~Facade() override;

    static Facade& current();

    /// A name is bound to one command: binding it again throws.
    template <class CommandClass, class Body>
    void registerCommand(Topic<Body> topic) {
        bindCommand(topic.name, [](const Delivery& delivery) {
            const Ref<CommandClass> command = make<CommandClass>();
            if constexpr (requires { command->execute(); }) {
                command->execute();
            } else {
                delivery.requireBody(typeid(Body));
                command->execute(*static_cast<const Body*>(delivery.body));
            }
        });
    }
    bool hasCommand(std::string_view name) const;
    /// Unbinds the name, so that another command may be bound to it.
    void removeCommand(std::string_view name);

    /// Builds a `Model` and registers it under `Model::NAME`, in place of any proxy of that name.
    template <class Model, class... Args>
    Model& registerProxy(Args&&... args) {
        const Ref<Model> model = make<Model>(std::forward<Args>(args)...);
        registerProxy(Model::NAME, model);
        return *model;
    }
    void registerProxy(std::string_view name, Ref<Proxy> proxy);
    Ref<Proxy> retrieveProxy(std::string_view name) const;
    void removeProxy(std::string_view name);

    /// Several mediators may share a name, as nested popups do; the name then means the latest.
    void registerMediator(Ref<Mediator> mediator);
    Ref<Mediator> retrieveMediator(std::string_view name) const;
    void removeMediator(std::string_view name);
    /// Does nothing for one that is not registered. The mediator is freed at the end of the frame.
    void removeMediator(Mediator& mediator);
    const std::vector<Ref<Mediator>>& mediators() const { return mediators_; }

protected:
    /// Ends and drops every mediator and proxy without telling them: for a subclass that must outlive them.
    void clearRegistries();

private:
    friend class Notifier;

    void bindCommand(std::string_view name, void (*run)(const Delivery&));
    void deliver(const Notification& notification);
    void deliver(const Delivery& delivery);

    std::map<std::string, void (*)(const Delivery&), std::less<>> commands_;
    std::map<std::string, Ref<Proxy>, std::less<>> proxies_;
    std::vector<Ref<Mediator>> mediators_;
};

}  // namespace platform
