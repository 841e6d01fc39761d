#pragma once

#include <functional>
#include <string>

#include "drive/Journey.h"
#include "drive/Session.h"

namespace drive {

/// Carries out the steps that docs/journeys.md describes.
class Player {
public:
    explicit Player(Session& session) : session_(session) {}

    /// Throws when the step cannot be read or does not go as written.
    void play(const Step& step);

private:
    // What the player does.
    void tap(Words& words);
    void jab(Words& words);
    void drag(Words& words);
    void press(Words& words);
    void move(Words& words);
    void release(Words& words);
    void scroll(Words& words);
    void type(Words& words);
    void key(Words& words);
    void back(Words& words);
    void enter(Words& words);
    void pause(Words& words);
    void resume(Words& words);

    // Time, and the world around the client.
    void wait(Words& words);
    void skip(Words& words);
    void clock(Words& words);
    void restart(Words& words);
    void account(Words& words);
    void failPayment(Words& words);
    void timedEvents(Words& words);
    void window(Words& words);
    void server(Words& words);
    void allow(Words& words);

    // What must be so.
    void await(Words& words);
    void awaitGone(Words& words);
    void awaitQuit(Words& words);
    void expectNo(Words& words);
    void expectCount(Words& words);
    void expectEnabled(Words& words);
    void expectDisabled(Words& words);
    void expectText(Words& words);
    void expectNoText(Words& words);
    void expectCall(Words& words);
    void expectNoCall(Words& words);
    void expectCalls(Words& words);

    void shot(Words& words);
    void tree(Words& words);

    Scene scene() { return session_.client().scene(); }
    platform::Stage& stage() { return session_.client().window().stage(); }
    /// Waits for the condition for as long as the step allows.
    void require(const std::function<bool()>& condition, const std::string& complaint);
    /// Reads `X Y`, or a target with an optional `at`, and waits until a touch can reach it.
    Point readPlace(Words& words, bool mustBeUncovered = true);
    Point restingTouchPoint(const std::string& target);
    void slideTo(Point end);
    void sendKey(platform::Key key);
    bool exists(const std::string& target);
    std::function<bool()> readTextCheck(Words& words);
    void requireEnabled(Words& words, bool enabled);

    Session& session_;
    double patience_ = 0;  ///< Of the step being played, in milliseconds.
    Point finger_;
};

}  // namespace drive
