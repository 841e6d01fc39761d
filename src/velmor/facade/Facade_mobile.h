#pragma once

#include "velmor/facade/BFacade.h"

namespace velmor {

class GameLayer;

/// The facade with a display: it gives the screen registry its layers and starts the shell controller.
class Facade_mobile : public BFacade {
public:
    using BFacade::BFacade;

    /// Called once, with the root on the stage.
    virtual void startup(GameLayer& app);

protected:
    /// Adds the shell controller after the base's shared objects, before the transports.
    void initFactory() override;

private:
    void initMediator(GameLayer& app);
};

}  // namespace velmor
