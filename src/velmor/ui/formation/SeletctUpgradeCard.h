#pragma once

#include "component/GList.h"
#include "component/layout/AnchorBox.h"
#include "core/utils/ArrayUtil.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// The list in which the player ticks the team. A change that breaks a rule is undone, with a tip that says why.
class SeletctUpgradeCard : public AnchorBox {
public:
    using Change = ArrayUtil::AddDel<Ref<model::CardObj>>;

    static constexpr EventType<Change> UPDATE_CARD{"updateCard"};

    SeletctUpgradeCard(Ref<model::RoleObj> role, const model::CardObjList& cards, model::CardObjList team,
                       double height);

    /// Unticks the card, as a tap on its row would.
    void downCard(const Ref<model::CardObj>& card);

private:
    void onSelectionChanged();
    /// The text id of the rule that the selection breaks.
    std::optional<int> objectionTo(const model::CardObjList& selection, const Change& change) const;

    Ref<model::RoleObj> role_;
    model::CardObjList team_;  // what the grid has been told
    Ref<GList<model::CardObj>> list_;
};

}  // namespace velmor::ui
