#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// A row of gift.dat: a bundle of goods and currencies that is handed out or sold as one.
class GiftObj : public Record {
public:
    static constexpr int kTypePack = 1;
    static constexpr int kTypeLimitedPack = 2;

    static Table<GiftObj> table();

    int BaseId = 0;
    int Type = 0;
    std::string Name;  ///< Text ids.
    std::string Desc;
    int Money = 0;
    int Gold = 0;
    int Stamina = 0;
    int Exp = 0;
    int Honour = 0;
    std::string Item1, Item2, Item3, Item4, Item5;  ///< Reward strings.
    Observable<int> Buy{*this, "Buy"};              ///< The mall's price in diamonds.
    int SaleLv = 0;
    int Num = 0;  ///< Purchases a day, for a limited pack.
    std::string Icon;
    int OldPrize = 0;
    int GiftQuality = 0;

    /// The goods, then the currencies. Each has its definition.
    std::vector<CountItem> itemList;

    // Kept by the mall.
    Observable<int> buyLastCount{*this, "buyLastCount"};
    bool isBuy = false;
};

}  // namespace velmor::model
