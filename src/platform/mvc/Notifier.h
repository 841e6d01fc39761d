#pragma once

#include "platform/mvc/Notification.h"
#include "platform/value/Ref.h"

namespace platform {

class Proxy;

/// What proxies, mediators and commands share: they send notifications and find proxies through the facade.
class Notifier {
public:
    /// Delivers at once, before it returns.
    static void send(Topic<> topic) { deliver({topic.name, typeid(void), nullptr}); }
    template <class Body>
    static void send(Topic<Body> topic, const std::type_identity_t<Body>& body) {
        deliver({topic.name, typeid(Body), &body});
    }
    static void send(const Notification& notification);

    /// The proxy registered under `Model::NAME`. Throws when there is none.
    template <class Model>
    static Model& proxy() {
        return dynamic_cast<Model&>(requireProxy(Model::NAME));
    }
    /// The same for a proxy that may be absent.
    template <class Model>
    static Model* findProxy() {
        return dynamic_cast<Model*>(findProxy(Model::NAME));
    }

private:
    static void deliver(const Delivery& delivery);
    static Proxy* findProxy(std::string_view name);
    static Proxy& requireProxy(std::string_view name);
};

}  // namespace platform
