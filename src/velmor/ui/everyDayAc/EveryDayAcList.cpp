/*
 * Lists the timed events in a popup and reports the one that the player wants to join. `initData`
 * has to run before `initContent`, because it stores the rows that the list is then given. A row
 * draws itself from one event, and its button bubbles SHOW_ACTIVITY with that event, so opening
 * the activity is left to the listener.
 */
#include "velmor/ui/everyDayAc/EveryDayAcList.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/base/VelmorList.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/widget/Thumb.h"

namespace velmor::ui {
namespace {

using model::EveryDayAcListObj;

constexpr int kTextJoin = 3516;
constexpr Size kListSize{620, 430};
constexpr double kTextWidth = 360;

class EveryDayAcListItem : public VelmorListItem<EveryDayAcListObj> {
public:
    EveryDayAcListItem() : VelmorListItem(kListSize.width, 120) {
        setShowsSelection(false);
        icon_ = addChild(make<Thumb>(), {.left = 16, .verticalCenter = 0});

        const auto column = addChild(make<VBox>(2, kTextWidth), {.left = 104, .verticalCenter = 0});
        title_ = column->addChild(getLabel({}, "g_font1000_l"));
        description_ = column->addChild(getLabel({}, "g_font1012_l", kTextWidth));
        description_->setWordWrap(true);
        hours_ = column->addChild(getLabel({}, "g_font1061_l"));

        // Asks for `data()` when the button is pressed, since the row has no event yet while it is
        // being built.
        const auto join = owned([this] { bubble(EveryDayAcList::SHOW_ACTIVITY, data()); });
        join_ = addChild(getButton(tr(kTextJoin), "join_btn", join, ButtonTheme::buttonB),
                         {.right = 15, .verticalCenter = 0});
    }

private:
    void drawItem(const Ref<EveryDayAcListObj>& event) override {
        // The exchange stores the new event and yields the previous one, so the row is redrawn
        // only when it is handed a different object.
        if (std::exchange(shown_, event) == event) return;  // the row does not follow `isOpen`
        icon_->initData("border_2_4_1", event->Icon);
        title_->setText(tr(event->Name));
        description_->setText(tr(event->Describe));
        hours_->setText(tr(event->Open));
        // A closed event stays in the list with its opening hours, but cannot be joined.
        join_->setEnabled(event->isOpen);
    }

    Ref<EveryDayAcListObj> shown_;
    Ref<Thumb> icon_;
    Ref<GLabel> title_;
    Ref<GLabel> description_;
    Ref<GLabel> hours_;
    Ref<GButton> join_;
};

}  // namespace

void EveryDayAcList::initData(const EveryDayAcListArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_activity")});
}

void EveryDayAcList::initContent() {
    const auto events = make<VelmorList<EveryDayAcListObj>>(kListSize.width, kListSize.height);
    content().addChild(events, {.horizontalCenter = 0, .top = 0});
    events->list().setRowType<EveryDayAcListItem>();
    events->setDataProvider(args_.events);
}

}  // namespace velmor::ui
