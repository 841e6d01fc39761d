#pragma once

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// A row of money.dat: a package of diamonds.
class TopUpObj {
public:
    static Table<TopUpObj> table();

    int BaseId = 0;
    std::string Id;       ///< The payment channel's name for it.
    int Name = 0;         ///< A text id, filled with `Money`.
    int Description = 0;  ///< A text id, filled with `Give`, or 0.
    int PriceType = 0;    ///< The text id of the currency.
    double Price = 0;
    int Money = 0;
    std::string Img;
    int Recommend = 0;
    int Give = 0;      ///< Bonus diamonds.
    std::string Type;  ///< Says which payment method sells it.
};

}  // namespace velmor::model
