#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of rankhonour.dat: an honour rank.
class RankHonourObj {
public:
    static Table<RankHonourObj> table();

    int BaseId = 0;
    int RankName1 = 0;  ///< Text ids, for camp 1 and for the other camp.
    int RankName2 = 0;
    int Honour = 0;  ///< What it takes to rise from this rank.
    int Gold = 0;    ///< The daily wage.
    std::string Rankimage1;
    std::string Rankimage2;
    std::string Rankimage1small;
    std::string Rankimage2small;
    int MaxHP = 0;
    int PhysicalAttack = 0;
    int SpellAttack = 0;
    int PhysicalDefense = 0;
    int SpellDefense = 0;
    int Present = 0;
    int Dodge = 0;
    int Fatal = 0;
    int Ductility = 0;
    int Cure = 0;

    int nameFor(int camp) const { return camp == 1 ? RankName1 : RankName2; }
    const std::string& imageFor(int camp) const { return camp == 1 ? Rankimage1 : Rankimage2; }
};

}  // namespace velmor::model
