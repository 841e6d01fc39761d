#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "drive/Curiosity.h"
#include "drive/MonkeyRun.h"
#include "drive/Player.h"

namespace drive {

/// A player who acts at random. All that it does is a step of a journey, written to `journal` before it is played.
class Monkey {
public:
    Monkey(Session& session, std::ostream& journal, const MonkeyOptions& options);

    /// Goes to the account's hall, at a time of the week that depends on the seed. A new account makes its role first.
    void logIn();
    /// Does one thing and waits a moment. Throws on whatever fails a journey, and at a dead end.
    void step();
    /// The screens that it has reached, and how often each has opened.
    std::string summary() const;

private:
    struct Target : Curiosity::Thing {
        Point point;
    };

    void look();
    void noteScreens();
    void checkForDeadEnd();
    void planFault();
    void planOneFault();
    void resize();
    void act();
    void linger();

    void tap();
    void tapTwice();
    void tapAnywhere();
    void drag();
    void swipe();
    void scroll();
    void type();
    void back();
    void leaveForAWhile();
    /// False when no button is in reach that would lead toward the hall.
    bool headForHall();

    void play(const std::string& text, const std::string& comment = {});
    /// Plays the step's action, and notes the step's number beside it.
    void perform(const std::string& text, const std::string& subject = {});
    const Target& anyTarget();
    Point anyPoint();
    bool chance(double share) { return random_.next() < share; }
    bool isHomesick() const;

    Session& session_;
    Player player_{session_};
    std::ostream& journal_;
    platform::Random random_;
    Curiosity curiosity_;
    bool hasFaults_;
    std::string account_;
    bool isPhone_;

    int steps_ = 0;
    int lastStepInHall_ = 0;
    std::size_t callsAtLastFault_ = 0;
    std::vector<Target> targets_;
    std::string lastTapped_;  ///< Outside alerts.
    bool isTyping_ = false;
    std::vector<std::string> openScreens_;
    std::map<std::string, int> openings_;
};

}  // namespace drive
