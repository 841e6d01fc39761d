#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/event/Event.h"

/// What the tabs of the growth screen ask of its mediator.
namespace velmor::ui::GrowthEvent {

struct Devour {
    std::string cardId;
    std::vector<std::string> cardIds;
};

struct Evolution {
    std::string cardId;
    std::optional<std::vector<std::string>> ids;  ///< The fodder; none for an item evolution.
    int itemNum = 0;                              ///< Lucky rocks.
};

struct Casting {
    std::string cardId;
    std::string type;  ///< The path: "T" or "S".
};

inline constexpr EventType<Devour> UPGRADE_CARD{"upgradeCard"};
inline constexpr EventType<Evolution> EVOLUTION{"evolution"};
inline constexpr EventType<Casting> ASK_SOUL_CARD{"askSoulCard"};
// These carry the card's Id.
inline constexpr EventType<std::string> TRANSFORMATION{"transformation"};
inline constexpr EventType<std::string> UPDATE_CAPTAIN_SKILL{"updateCaptainSkill"};
inline constexpr EventType<std::string> UPDATE_BUFF_SKILL{"updateBuffSkill"};
// These adopt the skill that was drawn last.
inline constexpr EventType<> STUDY_CAPTAIN_SKILL{"studyCaptainSkill"};
inline constexpr EventType<> STUDY_BUFF_SKILL{"studyBuffSkill"};

}  // namespace velmor::ui::GrowthEvent
