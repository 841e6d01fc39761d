#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// A row of quest.dat, with the player's progress.
class TaskObj : public Record {
public:
    static constexpr int ING = 0;
    static constexpr int FINISH = 1;  ///< May be claimed.
    static constexpr int CLOSE = 2;   ///< Has been claimed.

    static Table<TaskObj> table();

    int BaseId = 0;
    std::string Icon;
    int Name = 0;  ///< A text id, as is `Desc`.
    int Desc = 0;
    int Style = 0;  ///< With `Type`, chooses its list.
    int Type = 0;
    int StarLevel = 0;  ///< The day of a seven-day quest.
    int Camp = 0;
    int PrevQuest = 0;  ///< Its neighbours in a chain, or 0.
    int NextQuest = 0;
    int MinPlayerLevel = 0;
    int MaxPlayerLevel = 0;
    int MinBarrierIdx = 0;
    int MaxBarrierIdx = 0;
    int MinEliteBarrierIdx = 0;
    int MaxEliteBarrierIdx = 0;
    int NeedActiveBarrierId = 0;
    int QuestPurpose = 0;
    int SubmitCondiType = 0;
    int Parameter1 = 0;  ///< The progress that finishes it.
    int Parameter2 = 0;
    int AwardMoney = 0;
    int AwardGold = 0;
    int AwardExp = 0;
    int AwardStamina = 0;
    int AwardHonour = 0;
    std::string AwardCardList = "0";  ///< Pairs of id and count.
    std::string AwardItemList = "0";
    int IsVisible = 0;
    std::string LinkJump;

    Observable<int> Num{*this, "Num"};
    Observable<int> State{*this, "State", ING};
    bool IsLock = false;  ///< A seven-day quest whose day has not come.
    std::string Award;    ///< The award in words.
    CountItem AwardObj;   ///< Its thumbnail, uncounted; may be without definition.
    std::string Thumb_URL;
};

}  // namespace velmor::model
