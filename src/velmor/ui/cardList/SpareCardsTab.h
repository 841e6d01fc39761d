#pragma once

#include "component/GButton.h"
#include "component/layout/VBox.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/base/VelmorList.h"

namespace platform {
class Check;
}

namespace velmor::ui {

/// What the sell and the decompose tab share: cards to tick, and a bar under them.
class SpareCardsTab : public VBox {
public:
    /// Carries the Ids of the ticked cards, in the order of ticking.
    using Confirmed = EventType<std::vector<std::string>>;

    /// Replaces the rows. A ticked auto-select box chooses anew.
    virtual void updateList(const model::CardObjList& cards);

protected:
    static constexpr Size kRowSize{250, 90};

    SpareCardsTab(const model::CardObjList& cards, double w, double h);

    GList<model::CardObj>& list() const { return list_->list(); }
    /// For the subclass to fill, with the two controls below among others.
    AnchorBox& bar() const { return *bar_; }
    /// The box looks at the first `searched` cards only.
    Ref<Check> createAutoSelect(std::size_t searched = SIZE_MAX);
    Ref<GButton> createConfirmButton(int label, Confirmed event);

private:
    void autoSelect(std::size_t searched);

    Ref<VelmorList<model::CardObj>> list_;
    Ref<AnchorBox> bar_;
    Ref<Check> autoSelect_;
};

}  // namespace velmor::ui
