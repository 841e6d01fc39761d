/*
 * Lays out a list with multiple selection above a bar, and offers subclasses an auto-select box
 * and a confirm button to put there. Both work on the list's selection: the box sets or clears it,
 * the button sends its Ids up.
 */
#include "velmor/ui/cardList/SpareCardsTab.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/controls/Check.h"
#include "velmor/ui/cardList/CardChoice.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextAutoSelect = 3020;
constexpr double kFooterHeight = 88;
constexpr double kBarHeight = 66;

}  // namespace

SpareCardsTab::SpareCardsTab(const model::CardObjList& cards, double w, double h) : VBox(10, w, h) {
    list_ = addChild(make<VelmorList<model::CardObj>>(
        w, h - kFooterHeight, VelmorListOptions{.horizontalGap = 10, .isMultipleSelection = true}));
    list_->setDataProvider(cards);
    addChild(getDivider(w));
    bar_ = addChild(make<AnchorBox>(w, kBarHeight));
}

Ref<Check> SpareCardsTab::createAutoSelect(std::size_t searched) {
    autoSelect_ =
        getCheck("check_btn", tr(kTextAutoSelect), false,
                 owned([this, searched](bool isTicked) { isTicked ? autoSelect(searched) : list().clearSelection(); }));
    return autoSelect_;
}

void SpareCardsTab::autoSelect(std::size_t searched) {
    const auto chosen = autoChoice(list().dataProvider(), searched);
    list().setSelectedItems(chosen);
    if (!chosen.empty()) return;
    showNothingToChoose(*this);
    // The box is unticked again, as it would otherwise claim a choice that was not made.
    autoSelect_->setSelected(false);
}

Ref<GButton> SpareCardsTab::createConfirmButton(int label, Confirmed event) {
    const auto confirm = [this, event] {
        // The Ids are taken at the press, so ticks changed while the question is open do not alter
        // what is confirmed.
        const auto ticked = list().selectedItems();
        confirmConsuming(*this, ticked, owned([this, event, ids = idsOf(ticked)] { bubble(event, ids); }));
    };
    return getButton(tr(label), "confirm_btn", owned(confirm), ButtonTheme::buttonK);
}

void SpareCardsTab::updateList(const model::CardObjList& cards) {
    list_->setDataProvider(cards);
    // autoSelect_ is dereferenced, so the subclass must have called createAutoSelect before an
    // update.
    rearmAutoSelect(*autoSelect_, !cards.empty());
}

}  // namespace velmor::ui
