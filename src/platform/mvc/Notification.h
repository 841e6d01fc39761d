#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace platform {

/// The name of a notification with the type of its body, so that a sender and a listener that disagree do not compile.
template <class Body = void>
struct Topic {
    std::string_view name;
};

/// A notification as a value, which can be kept and sent later: a back route is one.
class Notification {
public:
    Notification(Topic<> topic) : name_(topic.name) {}
    template <class Body>
    Notification(Topic<Body> topic, std::type_identity_t<Body> body)
        : name_(topic.name), bodyType_(&typeid(Body)), body_(new Body(std::move(body))) {}

    const std::string& name() const { return name_; }
    /// The body if it is a `Body`, or null.
    template <class Body>
    const Body* body() const {
        return *bodyType_ == typeid(Body) ? static_cast<const Body*>(body_.get()) : nullptr;
    }

private:
    friend class Facade;

    std::string name_;
    const std::type_info* bodyType_ = &typeid(void);
    std::shared_ptr<const void> body_;
};

/// A notification being delivered.
struct Delivery {
    std::string_view name;
    const std::type_info& bodyType;
    const void* body;

    /// Calls a handler that takes the body or nothing.
    template <class Body, class Handler>
    void to(Handler& handler) const {
        if constexpr (std::is_invocable_v<Handler&>) {
            handler();
        } else {
            requireBody(typeid(Body));
            handler(*static_cast<const Body*>(body));
        }
    }
    /// Throws when two topics share a name but not a body type.
    void requireBody(const std::type_info& expected) const;
};

}  // namespace platform
