#pragma once

#include "platform/event/Observable.h"
#include "platform/mvc/Notifier.h"

namespace platform {

/// A model that the facade holds by name. A subclass declares that name as `static constexpr std::string_view NAME`.
class Proxy : public Record, public Notifier {
protected:
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    void retire() { end(); }
};

}  // namespace platform
