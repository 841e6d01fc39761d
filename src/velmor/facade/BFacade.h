#pragma once

#include "core/Hub.h"
#include "platform/mvc/Facade.h"

namespace velmor {

/// The part of the facade that needs no display: the shared objects, the transports, and every feature's commands,
/// models and hub rows.
class BFacade : public Facade {
public:
    /// `gatewayBase` is the URL that "amf.php" is appended to.
    explicit BFacade(std::string_view gatewayBase);
    ~BFacade() override;

    void startup();
    /// Ends every command, model and mediator without running any of them. The shared objects go with the facade.
    void shutDown();

protected:
    /// Registers the shared objects that need no display.
    virtual void initFactory();

private:
    void initService();

    Hubs hubs_;
};

}  // namespace velmor
