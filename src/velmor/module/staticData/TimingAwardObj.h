#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of time.dat: a gift that can be taken once a day, within its window.
class TimingAwardObj : public Record {
public:
    static constexpr int YES = 1;      ///< Waits to be taken.
    static constexpr int NO = 2;       ///< Outside the window.
    static constexpr int RECEIVE = 3;  ///< Taken.

    static Table<TimingAwardObj> table();

    int BaseId = 0;
    std::string Begin;  ///< "12:00" on the server's clock.
    std::string End;
    int Gift = 0;
    int Desc = 0;  ///< A text id.

    Observable<int> state{*this, "state"};  ///< Kept by the game clock, and 0 until it first runs.
};

}  // namespace velmor::model
