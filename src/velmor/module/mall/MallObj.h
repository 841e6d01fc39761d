#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// Something for sale: a card of the altar (a row of shop.dat), or one of the diamond shop's six goods.
class MallObj : public Record {
public:
    static Table<MallObj> table();

    std::string BaseId;  ///< The row's id, or the goods' coefficient key.
    int ObjId = 0;       ///< The card's definition.
    int Type = 0;
    int Num = 0;
    int BadgeId = 0;                              ///< The currency item, or the rank that a card sold for honour needs.
    Observable<int> BadgeNum{*this, "BadgeNum"};  ///< The price.
    int LevelLimit = 0;

    std::string Name;  ///< A text id: a card's own name for a card.
    Ref<ConfigItemObj> CurrencyObj;
    std::string Currency_Icon_id;

    // Of a card.
    Ref<ConfigCardObj> BuyObj;
    int RankLimit = 0;  ///< The text id of the rank that it needs, or 0.

    // Of the diamond shop's goods.
    std::string BuyImage;
    std::string Tips;
    int BuyCount = 0;               ///< Slots gained, for friend and card slots.
    Ref<ConfigItemObj> DiamondObj;  ///< What the detail popup shows, for stamina and gold.
};

}  // namespace velmor::model
