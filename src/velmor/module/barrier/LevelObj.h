#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// A row of barrier.dat: one level of the campaign, the boss invasion or the battleground.
class LevelObj : public Record {
public:
    static constexpr int kNormal = 1;
    static constexpr int kElite = 2;

    static Table<LevelObj> table();

    int BaseId = 0;
    std::string Package;
    int Name = 0;  ///< The text ids of its stage and of itself.
    int SubName = 0;
    int InstanceId = 0;  ///< Its stage.
    int Type = 0;
    int Difficulty = 0;  ///< A level that is neither normal nor elite belongs to no stage.
    int Stamina = 0;
    int Index = 0;
    int Level = 0;                                            ///< The player level that opens its stage.
    std::string MonsterGroup1, MonsterGroup2, MonsterGroup3;  ///< Card definition ids joined by "|"; "0" is no wave.
    int BossId = 0;
    int Exp = 0;
    int GoldNum = 0;
    std::string InstanceResourcesB;  ///< Its picture's name.
    std::string InstanceResourcesS;
    int MapId = 0;

    int Count = 0;                     ///< How often the player has cleared it.
    bool IsLock = false;               ///< Kept by the level panel.
    std::vector<CountItem> AwardItem;  ///< What may drop, uncounted. May hold repeats and entries without definition.
    int surplusCount = 0;              ///< Elite tries left today; may be negative.
    Ref<ConfigCardObj> BossCardObj;    ///< May be null.

    int waveCount() const;
};

}  // namespace velmor::model
