#pragma once

#include <vector>

#include "platform/event/Owner.h"
#include "platform/mvc/Notifier.h"

namespace platform {

/// Stands between a view and the rest of the app: it hears the view's events and the notifications that it lists.
/// All that it has started ends when it is removed from the facade.
class Mediator : public Owner, public Notifier {
public:
    explicit Mediator(std::string_view name);
    ~Mediator() override;

    const std::string& name() const { return name_; }

protected:
    /// Lists a notification, in the constructor or in `onRegister`. The handler takes the body or nothing; the first
    /// handler of a name wins.
    template <class Body, class Handler>
    void addEvent(Topic<Body> topic, Handler handler) {
        addInterest(topic.name,
                    [call = bind(std::move(handler))](const Delivery& delivery) mutable { delivery.to<Body>(call); });
    }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;
    using Handler = std::function<void(const Delivery&)>;

    void addInterest(std::string_view name, Handler handler);
    const Handler* handlerFor(std::string_view name) const;
    void retire() { end(); }

    std::string name_;
    std::vector<std::pair<std::string, Handler>> interests_;
    bool registered_ = false;
};

}  // namespace platform
