/*
 * Lists the running activities by name and shows the chosen one's page beside them. initData must
 * come before initContent, which filters the activities and fills the list. Choosing a notice or a
 * collect activity shows its page at once; a task activity first bubbles GET_TASK_INFO and leaves
 * the area empty until updateTaskActivity is called.
 */
#include "velmor/ui/activity/ActiviyList.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/activity/ActivityContent.h"

namespace velmor::ui {
namespace {

using model::ActivityObj;

constexpr Size kNavRow{150, 60};
constexpr double kAreaWidth = 593;

class ActivityListNavItem : public GListItem<ActivityObj> {
public:
    ActivityListNavItem()
        : GListItem(kNavRow.width, kNavRow.height),
          skin_(addChild(getScale9Image("button_b_up_btn", {33, 23, 67, 8}, kNavRow.width, kNavRow.height))),
          label_(addChild(getLabel({}, "g_font1045_c", kNavRow.width), kCentered)) {}

private:
    void drawItem(const Ref<ActivityObj>& activity) override { label_->setText(tr(activity->Name)); }
    void drawSelection() override {
        skin_->setTexture(getTexture(isSelected() ? "button_b_selected_btn" : "button_b_up_btn"));
    }

    Ref<Scale9Image> skin_;
    Ref<GLabel> label_;
};

}  // namespace

void ActiviyList::initData(const ActiviyListArgs& args) {
    activities_ = args.activities;
    setData({.title = getImage("title_str_activityList"), .isContentTop = true});
}

void ActiviyList::initContent() {
    const double height = content().height();
    const auto row = content().addChild(make<HBox>(10, VAlign::Middle), kCentered);
    const auto names = row->addChild(getList<ActivityObj>(kNavRow.width, height - 30, verticalLayout({.gap = 3})));
    row->addChild(getImage("pageGap", 0, height));
    area_ = row->addChild(make<AnchorBox>(kAreaWidth, height - 10));

    // Ended activities are dropped before the list receives its data, so index 0 below is the
    // first one still running.
    std::erase_if(activities_, [](const Ref<ActivityObj>& activity) { return activity->isEnd; });
    names->setRowType<ActivityListNavItem>();
    names->setDataProvider(activities_);
    // The listener is attached before the first row is chosen, so that this first choice can reach
    // select too.
    names->onSelect(owned(&ActiviyList::select));
    names->setSelectedIndex(0);
}

void ActiviyList::select(const Ref<ActivityObj>& activity) {
    selected_ = activity;
    area_->removeChildAll();
    if (activity->Type == ActivityObj::kTypeTasks) {
        bubble(GET_TASK_INFO, activity->BaseId);
    } else if (activity->Type == ActivityObj::kTypeNotice || activity->Type == ActivityObj::kTypeCollect) {
        showSelected();
    }
}

void ActiviyList::updateTaskActivity() {
    // The answer may come late. It is ignored if nothing or another type is chosen by then, or if
    // the area has left the stage.
    if (selected_ && selected_->Type == ActivityObj::kTypeTasks && area_->stage()) showSelected();
}

void ActiviyList::showSelected() {
    // Emptied here as well as in select, since a repeated update would otherwise stack a second
    // page on the first.
    area_->removeChildAll();
    area_->addChild(make<ActivityContent>(*selected_, area_->width(), area_->height()));
}

}  // namespace velmor::ui
