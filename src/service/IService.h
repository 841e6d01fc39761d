#pragma once

#include <string>

#include "platform/event/EventDispatcher.h"
#include "service/ServiceEvent.h"

namespace velmor {

/// A transport to the game server. It raises `ServiceEvent`s, and has a `request` that takes its own kind of message.
class IService : public platform::EventDispatcher {
public:
    static constexpr int kNoPort = -1;

    virtual void connect(const std::string& address, int port = kNoPort) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;

    /// Neither transport measures its progress: these are constants.
    virtual int bytesLoaded() const = 0;
    virtual int bytesTotal() const = 0;

protected:
    void log(const std::string& line) { dispatch(ServiceEvent::LOG, line); }
};

}  // namespace velmor
