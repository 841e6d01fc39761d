#pragma once

#include "platform/net/RemotingConnection.h"
#include "service/IService.h"

namespace velmor {

/// The client of the game server's gateway. Each call ends in `AMF_RESULT`, `AMF_FAULT` or `AMF_ERROR`.
class Service_AMF : public IService {
public:
    /// May be called again: later calls then go to the new gateway.
    void connect(const std::string& url, int port = kNoPort) override;
    void close() override { connection_.close(); }
    bool connected() const override { return connection_.connected(); }
    int bytesLoaded() const override { return 1; }
    int bytesTotal() const override { return 1; }

    /// Nothing more is heard of a call that is cancelled.
    virtual platform::Subscription request(std::string_view method, const platform::Value::List& arguments);

private:
    void finish(const std::string& method, const platform::RemotingConnection::Outcome& outcome);

    platform::RemotingConnection connection_;
};

}  // namespace velmor
