/*
 * Shows the quests of one chosen day beside a column of seven day buttons. Opening the popup
 * triggers the current day's button, and from then on chooseDay marks the tapped button and
 * refills the list. The chosen day is kept only as the data of the group's selected button, which
 * updateTaskData reads back. The role's login day is read once, in initData, which has to run
 * before the content is built.
 */
#include "velmor/ui/task/WeekActivity.h"

#include <algorithm>

#include "component/ButtonTheme.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/task/QuestItem.h"
#include "velmor/ui/widget/CardConfigThumb.h"
#include "velmor/ui/widget/ItemConfigThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextDay = 3431;

constexpr int kDays = 7;
constexpr double kListWidth = 608;
/// Keeps the first row clear of the title.
constexpr double kListTopPadding = 22;

class WeekActivityItem : public QuestItem {
public:
    // The box is a default argument so that it exists before the base class is constructed: the
    // base puts it in the row, and the two thumbs are then added to the same box.
    explicit WeekActivityItem(const Ref<AnchorBox>& place = make<AnchorBox>(BaseThumb::kSize, BaseThumb::kSize))
        : QuestItem({.size = {kListWidth, 100}, .gap = 5, .lineGap = 6, .linesWidth = 350, .buttonName = "task_btn"},
                    place),
          card_(place->addChild(make<CardConfigThumb>(nullptr, false))),
          item_(place->addChild(make<ItemConfigThumb>())) {}

private:
    // Both thumbs are set on every draw, even to null, and the one without an award is hidden.
    // Otherwise a row refilled with another quest could still show the previous award.
    void drawItem(const Ref<model::TaskObj>& quest) override {
        QuestItem::drawItem(quest);
        const model::CountItem& award = quest->AwardObj;
        card_->setConfigCardObj(award.card);
        card_->setVisible(award.card != nullptr);
        item_->setConfigItemObj(award.item);
        item_->setVisible(award.item != nullptr);
    }

    Ref<CardConfigThumb> card_;
    Ref<ItemConfigThumb> item_;
};

}  // namespace

WeekActivity::WeekActivity() : PagePopup(905, 560) {}

void WeekActivity::initData(const WeekActivityArgs& args) {
    taskData_ = args.taskData;
    // The clamp keeps today_ - 1 a valid index into the seven buttons: a LoginDay of 0 becomes 1,
    // and 12 becomes 7.
    today_ = std::clamp(args.role->LoginDay, 1, kDays);
    setData({.title = getImage("title_str_weekActivity"), .isContentTop = true});
}

void WeekActivity::initContent() {
    const double height = content().height();
    content().setLayout(
        horizontalLayout({.gap = 10, .horizontalAlign = HAlign::Center, .verticalAlign = VAlign::Middle}));
    addDayButtons();
    content().addChild(getScale9Image("pageGap", {0, 3, 34, 7}, 0, height));
    list_ = content().addChild(make<VelmorList<model::TaskObj>>(kListWidth, height));
    list_->list().setLayout(TiledRowsLayout{.verticalGap = 5, .padding = {.top = kListTopPadding}});
    list_->list().setRowType<WeekActivityItem>();
    // Has to be the last step, since the trigger leads through chooseDay to updateTaskData, which
    // skips the fill while list_ is null.
    days_.group()[today_ - 1]->trigger();
}

void WeekActivity::addDayButtons() {
    const auto column = content().addChild(make<VBox>(10));
    for (int day = 1; day <= kDays; ++day) {
        const auto button =
            getButton(tr(kTextDay, day), "day_btn", owned(&WeekActivity::chooseDay), ButtonTheme::buttonB);
        button->setData(day);
        button->setEnabled(day < today_);
        days_.addButton(column->addChild(button));
    }
}

void WeekActivity::chooseDay(const GButton& button) {
    // The group has to select the button first, because updateTaskData takes the day from the
    // selected one.
    days_.clickButton(button);
    updateTaskData();
}

void WeekActivity::updateTaskData() {
    if (list_) list_->setDataProvider(taskData_->questsOfDay(days_.selectedBtn()->data<int>()));
}

}  // namespace velmor::ui
