#pragma once

#include <initializer_list>

#include "drive/Session.h"

namespace bench {

/// The real client with its stand-in server, played to the veteran's hall. It goes the same way every time.
class Veteran {
public:
    /// How long the fight is followed.
    static constexpr int kFightFrames = 90 * 60;

    explicit Veteran(bool isHeadless = false);

    /// Begins the replay of a fight of 18.
    void enterFight();

    drive::Session& session() { return session_; }
    platform::Loop& loop() { return session_.client().loop(); }
    platform::Window& window() { return session_.client().window(); }

private:
    void play(std::initializer_list<const char*> steps);

    drive::Session session_;
};

}  // namespace bench
