#pragma once

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"
#include "platform/mvc/Mediator.h"
#include "support/TestDevice.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/facade/BFacade.h"

namespace velmor {

/// The folder that the build has packed the sample content into.
std::string sampleAssetsFolder();
/// Every table of the sample pack.
const ConfigTables& sampleTables();

/// The game without a display or a server, on a virtual clock: every model, command and hub is there.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Hands the sample tables out to the models.
    void loadTables(const ConfigTables& tables = sampleTables());

    /// The bodies sent under a topic from now on.
    template <class Body>
    const std::vector<Body>& record(Topic<Body> topic) {
        const auto recorder = make<Recorder<Body>>(topic);
        facade.registerMediator(recorder);
        return recorder->bodies;
    }

    /// Binds a test's stand-in in place of the game's command.
    template <class StandIn, class Body>
    void standIn(Topic<Body> topic) {
        facade.removeCommand(topic.name);
        facade.registerCommand<StandIn>(topic);
    }

    TestDevice device;
    Loop loop;
    BFacade facade;

private:
    template <class Body>
    struct Recorder : Mediator {
        explicit Recorder(Topic<Body> topic) : Mediator("Recorder") {
            addEvent(topic, [this](const Body& body) { bodies.push_back(body); });
        }

        std::vector<Body> bodies;
    };
};

}  // namespace velmor
