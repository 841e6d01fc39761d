#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/gameTime/DayWindow.h"

namespace velmor::model {

/// A row of boss.dat: a timed event.
class EveryDayAcListObj : public Record {
public:
    static constexpr int kBossInvasion = 1;
    static constexpr int kWorldBoss = 2;

    static Table<EveryDayAcListObj> table();

    int BaseId = 0;
    std::string Name;  ///< A text id, as are `Describe` and `Open`.
    std::string Icon;
    int Level = 0;  ///< Needed to join.
    int Type = 0;
    std::string Date;  ///< Triples of weekday, begin and end: "1|12:00|13:00".
    std::string Describe;
    std::string Data;  ///< The invasion's level ids, joined by "|".
    std::string Open;

    Observable<bool> isOpen{*this, "isOpen"};  ///< Kept by the game clock.

    /// The windows of a weekday, from 1 (Monday) to 7.
    std::vector<DayWindow> windowsOn(int weekday) const;
};

}  // namespace velmor::model
