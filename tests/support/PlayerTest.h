#pragma once

#include "support/GameTest.h"
#include "support/TestDevice.h"
#include "velmor/module/user/User.h"

namespace velmor {

/// The game with the sample tables read, and a player made from a few fields, without cards or a server.
class PlayerTest : public GameTest {
protected:
    static constexpr int kRid = 7;

    PlayerTest();

    /// Logs a level-1 role of camp 1 in, with `fields` on top.
    model::RoleObj& logIn(const Value::Map& fields = {});
    /// As a reply's role section, and as the `base` of its day section.
    void updateRole(Value::Map fields);
    void updateDay(Value::Map base);

    /// The experience at which a level begins.
    int expOf(int level) const;

    /// The popups that the user model has asked for.
    std::vector<model::Promotion> promotions;

private:
    TestDevice device_;
};

}  // namespace velmor
