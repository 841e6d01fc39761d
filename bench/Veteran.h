#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "drive/Session.h"

namespace bench {

/// The real client with its stand-in server, played to the veteran's hall. It goes the same way every time.
class Veteran {
public:
    /// How long the fight is followed.
    static constexpr int kFightFrames = 90 * 60;

    /// Gives a line of the script to a stand-in server that another process runs.
    using TellServer = std::function<void(const std::string&)>;

    /// With a stand-in server in this process.
    explicit Veteran(bool isHeadless = false);
    /// Against the stand-in server at `gateway`, which `tellServer` reaches.
    Veteran(const std::string& gateway, TellServer tellServer);

    /// Begins the replay of a fight of 18.
    void enterFight();

    drive::Session& session() { return session_; }
    platform::Loop& loop() { return session_.client().loop(); }
    platform::Window& window() { return session_.client().window(); }

private:
    void play(std::initializer_list<const char*> steps);
    void enterHall();

    drive::Session session_;
    TellServer tellServer_;
};

}  // namespace bench
