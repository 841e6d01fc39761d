#pragma once

#include "velmor/Config.h"

/// The measures of the battlefield, and the ids and folders of a fight.
namespace velmor::GameConfig {

inline constexpr int COMBAT_SCENE_W = Config::SWF_W;
inline constexpr int COMBAT_SCENE_H = Config::SWF_H;
inline constexpr int MAP_VELOCITY = 10;  ///< Pixels a tick.
inline constexpr const char* MAP_URL = Config::MAP_PATH;
inline constexpr const char* SKILL_URL = Config::SKILL_PATH;

// The frames of small and big fighters, and the art of small, big and giant ones.
inline constexpr int S_F_CARD_W = 100;
inline constexpr int S_F_CARD_H = 130;
inline constexpr int B_F_CARD_W = 120;
inline constexpr int B_F_CARD_H = 160;
inline constexpr int B_CARD_W = 162;
inline constexpr int B_CARD_H = 180;
inline constexpr int S_CARD_W = B_CARD_W * S_F_CARD_W / B_F_CARD_W;
inline constexpr int S_CARD_H = B_CARD_H * S_F_CARD_W / B_F_CARD_W;
inline constexpr int U_CARD_W = 520;
inline constexpr int U_CARD_H = 560;

inline constexpr int COMBAT_TEAM_GAP_W = 10;
inline constexpr int COMBAT_TEAM_GAP_H = 10;
inline constexpr int SEAT_W = B_F_CARD_W + COMBAT_TEAM_GAP_W / 2;
inline constexpr int SEAT_H = B_F_CARD_H + COMBAT_TEAM_GAP_H / 2;

/// The player's last seat: 1 to 9 are the player's, 10 to 18 the enemy's.
inline constexpr int PLAYER_ZY_ID = 9;
/// The combat id and the map id of every fight between players.
inline constexpr int PVPID = 100001;

}  // namespace velmor::GameConfig
