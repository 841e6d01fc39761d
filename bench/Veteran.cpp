/*
 * Drives a client session by short text steps, to the hall on construction and into the fight on
 * request. Both constructors finish the walk to the hall, so `enterFight` can follow directly.
 */
#include "Veteran.h"

#include "drive/Player.h"

namespace bench {
namespace {

constexpr std::string_view kServerStep = "server ";

}  // namespace

Veteran::Veteran(bool isHeadless) : session_({.client = {.account = "veteran", .window = {.headless = isHeadless}}}) {
    enterHall();
}

Veteran::Veteran(const std::string& gateway, TellServer tellServer)
    : session_({.client = {.gateway = gateway, .account = "veteran", .window = {.headless = false}}}),
      tellServer_(std::move(tellServer)) {
    enterHall();
}

void Veteran::enterFight() {
    play({"server melee 130 60 24116 23114 23314 23514 23614 22618 22418 24216 23814", "enter PLAY_COMBAT_RECORD 1",
          "await fighter_18"});
}

void Veteran::enterHall() {
    // The last step waits until the daily popup is gone, so that it does not cover what is played
    // next.
    play({"tap login_btn", "tap Announcement/close_btn", "tap enterGame_btn", "await HallMediator",
          "tap DayCheckMediator/close_btn", "await gone DayCheckMediator"});
}

void Veteran::play(std::initializer_list<const char*> steps) {
    drive::Player player(session_);
    for (const std::string_view step : steps) {
        // Only a server in another process needs this detour. It gets the line without its prefix:
        // "server melee 130" arrives as "melee 130". Otherwise the player handles the whole step.
        if (tellServer_ && step.starts_with(kServerStep)) {
            tellServer_(std::string(step.substr(kServerStep.size())));
        } else {
            player.play({.text = std::string(step)});
        }
    }
}

}  // namespace bench
