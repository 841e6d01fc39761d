#pragma once

#include <string>

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// An item definition: one row of item.dat.
class ConfigItemObj {
public:
    static Table<ConfigItemObj> table();

    int BaseId = 0;
    std::string IconPack;  ///< The picture's name.
    std::string IconName;
    int Name = 0;  ///< A text id, as are `TypeTips`, `Desc` and `Obtain`.
    int Type = 0;
    int TypeTips = 0;
    int Desc = 0;
    int LevelLimit = 0;
    int JobLimit = 0;
    int Bind = 0;
    int OverlapCount = 0;
    int Quality = 0;                  ///< The colour grade, 1 to 5.
    std::string SynthesisData = "0";  ///< "count|gold|result id", or "0".
    int SellPrice = 0;                ///< 0: cannot be sold.
    int Obtain = 0;
    int BroadCast = 0;
    int EquipID = 0;
    int UseTime = 0;  ///< Above 0: can be used.

    std::string Thumb_URL;
    /// This many of the item and this much gold combine into one of `SynthesisItemObj`, which may be null.
    int SynthesisCount = 0;
    double SynthesisGold = 0;
    Ref<ConfigItemObj> SynthesisItemObj;
    bool IsBuy = false;  ///< The shop sells it.

    /// No column fills these, and nothing reads them.
    std::string PrivateData;
    int Evalua = 0;
    int nMoney = 0;
    int Expire = 0;
};

}  // namespace velmor::model
