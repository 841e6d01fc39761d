#pragma once

#include "platform/value/Value.h"
#include "velmor/module/CountItem.h"

namespace velmor::model {

class GiftObj;

/// Goods that an exchange asks for.
struct ActivityCollectObj : Record {
    CountItem itemObj;  ///< Its definition.
    int num = 0;
    Observable<int> currNum{*this, "currNum"};  ///< What the player can hand in; at most `num`.
    std::vector<std::string> itemIDList;        ///< The cards or pieces that would go.
};

/// An exchange of goods for a gift.
struct ActivityCollectItemObj : Record {
    int activityId = 0;
    int index = 0;
    Rows<ActivityCollectObj> itemList;
    Ref<GiftObj> giftObj;
    Observable<bool> isHasGet{*this, "isHasGet"};  ///< The player has all the goods.
};

/// A condition on one of the attributes that the server reports.
struct ActivityTaskObj {
    std::string name;
    std::string identifier;  ///< ">", "<" or "=".
    double value = 0;
};

/// A gift for meeting conditions.
struct ActivityTaskItemObj : Record {
    static constexpr int kNotMet = 0;
    static constexpr int kClaimed = 1;
    static constexpr int kClaimable = 2;

    int activityId = 0;
    int index = 0;
    int desc = 0;  ///< A text id.
    Ref<GiftObj> giftObj;
    std::vector<ActivityTaskObj> itemList;
    Observable<int> getState{*this, "getState", kNotMet};
};

/// A row of activity.dat: a promotion that the operators run for a time.
class ActivityObj : public Record {
public:
    static constexpr int kTypeNotice = 1;
    static constexpr int kTypeCollect = 2;
    static constexpr int kTypeTasks = 3;

    static Table<ActivityObj> table();

    int BaseId = 0;
    int Name = 0;  ///< A text id, as are `Title` and `Describe`.
    int Title = 0;
    int Describe = 0;
    int Type = 0;
    int BeginTime = 0;  ///< Unix seconds; both ends count.
    int EndTime = 0;
    std::string Data;  ///< JSON as a table holds it, as is `Button`: see `decode`.
    std::string Button;
    int State = 0;         ///< 0 switches it off.
    std::string Platform;  ///< "all", or platform ids joined by "|".

    bool isEnd = true;  ///< Kept by the game clock.
    Rows<ActivityCollectItemObj> collectActivityDataList;
    Rows<ActivityTaskItemObj> taskActivityDataList;

    /// Reads JSON that is written with full-width commas. None for an empty field; broken JSON is a data fault.
    Value decode(std::string_view field) const;
};

}  // namespace velmor::model
