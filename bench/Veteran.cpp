#include "Veteran.h"

#include "drive/Player.h"

namespace bench {

Veteran::Veteran(bool isHeadless) : session_({.client = {.account = "veteran", .window = {.headless = isHeadless}}}) {
    play({"tap login_btn", "tap Announcement/close_btn", "tap enterGame_btn", "await HallMediator",
          "tap DayCheckMediator/close_btn", "await gone DayCheckMediator"});
}

void Veteran::enterFight() {
    play({"server melee 130 60 24116 23114 23314 23514 23614 22618 22418 24216 23814", "enter PLAY_COMBAT_RECORD 1",
          "await fighter_18"});
}

void Veteran::play(std::initializer_list<const char*> steps) {
    drive::Player player(session_);
    for (const char* step : steps) player.play({.text = step});
}

}  // namespace bench
