#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/card/StatColumns.h"

namespace velmor::model {

/// A row of rankhonour.dat: an honour rank, with its ten stats after the images.
class RankHonourObj : public StatFields {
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

    int nameFor(int camp) const { return camp == 1 ? RankName1 : RankName2; }
    const std::string& imageFor(int camp) const { return camp == 1 ? Rankimage1 : Rankimage2; }
};

}  // namespace velmor::model
