/*
 * Builds an activity's page from top to bottom: the description, a list of exchanges or tasks if
 * the type has one, and a row of link buttons. A list row draws itself from its entry, and a press
 * on its button bubbles an event with the activity's id and the entry's index; the gift itself is
 * granted elsewhere. The sections are laid out once, in the constructor, so a page for another
 * activity is a new object.
 */
#include "velmor/ui/activity/ActivityContent.h"

#include "component/ComponentFactory.h"
#include "component/GScrollText.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/widget/GiftThumb.h"

namespace velmor::ui {
namespace {

using model::ActivityCollectItemObj;
using model::ActivityObj;
using model::ActivityTaskItemObj;

constexpr int kTextClaim = 3137;
constexpr int kTextReward = 3138;
constexpr int kTextClaimed = 3448;
constexpr int kTextNotMet = 3674;

/// A line of parts at the left, and the button that takes the gift at the right.
template <class Entry>
class ActivityItem : public VelmorListItem<Entry> {
protected:
    // The button's callback reads data() when it is pressed, not when the row is built, so a row
    // that has been given another entry claims the one it shows now.
    ActivityItem(double w, double gap)
        : VelmorListItem<Entry>(w, 100),
          line_(this->addChild(make<HBox>(gap, VAlign::Middle), {.left = 15, .verticalCenter = 0})),
          button_(this->addChild(getButton(tr(kTextClaim), "get_btn", this->owned([this] { claim(*this->data()); }),
                                           ButtonTheme::buttonB, 100),
                                 {.right = 15, .verticalCenter = 0})) {
        this->setShowsSelection(false);
    }

    virtual void claim(const Entry& entry) = 0;

    const Ref<HBox> line_;
    const Ref<GButton> button_;
};

class ActivityCollectItem : public ActivityItem<ActivityCollectItemObj> {
public:
    explicit ActivityCollectItem(double w) : ActivityItem(w, 5) {}

private:
    void drawItem(const Ref<ActivityCollectItemObj>& entry) override {
        // The number of goods differs between entries, so the line is emptied and rebuilt at each
        // draw. Three goods give tile + tile + tile = gift.
        line_->removeChildAll();
        for (const auto& goods : entry->itemList) {
            // The count is changed on a copy, so the tile shows currNum while the entry's own item
            // keeps its number.
            model::CountItem held = goods->itemObj;
            held.num = goods->currNum;
            if (const auto tile = BaseThumb::createCountThumb(held)) line_->addChild(tile);
            line_->addChild(getImage(goods == entry->itemList.back() ? "icon_=" : "icon_+_2"));
        }
        line_->addChild(make<GiftThumb>(entry->giftObj));
        // Whatever the name suggests, a true isHasGet is what enables the button.
        button_->setEnabled(entry->isHasGet);
    }

    void claim(const ActivityCollectItemObj& entry) override {
        ActivityContent::Exchange exchange{.activityId = entry.activityId, .index = entry.index};
        for (const auto& goods : entry.itemList) {
            // Goods of one kind share a list: two card goods with 2 and 3 ids put 5 ids into
            // exchange.card, in the order of itemList.
            auto& ids = goods->itemObj.card ? exchange.card : exchange.equipment;  // items have no ids
            ids.insert(ids.end(), goods->itemIDList.begin(), goods->itemIDList.end());
        }
        bubble(ActivityContent::DONE_COLLECT, exchange);
    }
};

class ActivityTaskItem : public ActivityItem<ActivityTaskItemObj> {
public:
    // A task row has the same parts for any task, so they are built once here and drawItem merely
    // refills them.
    explicit ActivityTaskItem(double w) : ActivityItem(w, 15) {
        goal_ = line_->addChild(getTrueTypeLabel({}, "g_font1012_l", 270));
        goal_->setWordWrap(true);
        line_->addChild(getLabel(tr(kTextReward) + ":", "g_font1022_l"));
        gift_ = line_->addChild(make<GiftThumb>());
    }

private:
    static int captionOf(int state) {
        if (state == ActivityTaskItemObj::kClaimable) return kTextClaim;
        // Any state that is neither claimable nor claimed reads as not met. Both of these captions
        // go with a disabled button.
        return state == ActivityTaskItemObj::kClaimed ? kTextClaimed : kTextNotMet;
    }

    void drawItem(const Ref<ActivityTaskItemObj>& task) override {
        goal_->setText(tr(task->desc));
        gift_->setGiftObj(task->giftObj);
        button_->setLabel(tr(captionOf(task->getState)));
        button_->setEnabled(task->getState == ActivityTaskItemObj::kClaimable);
    }

    void claim(const ActivityTaskItemObj& task) override {
        bubble(ActivityContent::DONE_TASK, {task.activityId, task.index});
    }

    Ref<GLabel> goal_;
    Ref<GiftThumb> gift_;
};

Ref<Control> createDescription(const ActivityObj& activity, double w, double h) {
    const auto box = make<AnchorBox>(w, h);
    box->addChild(getScale9Image("scene_shadow_bg", {53, 38, 12, 8}, w, h));
    box->addChild(getTrueTypeLabel(tr(activity.Title), "g_font1055_c", w - 20), {.horizontalCenter = 0, .top = 20});
    // The text starts at 62 and is h - 80 high, so it ends 18 above the lower edge of the box.
    box->addChild(getScrollText(tr(activity.Describe), "g_font1086_l", w - 20, h - 80),
                  {.horizontalCenter = 0, .top = 62});
    return box;
}

}  // namespace

ActivityContent::ActivityContent(const ActivityObj& activity, double w, double h) : VBox(10, w, h) {
    const bool hasButtons = !activity.Button.empty();
    setPadding({.top = 20});
    // With the padding of 20 and gaps of 10, a page with a list fills 20 + (h - 320) + 10 + 280 =
    // h - 10. If there are buttons the list shrinks to 220, and after another gap 50 are left for
    // their row. A notice has no list, so its description may be taller.
    addChild(createDescription(activity, w, h - (activity.Type == ActivityObj::kTypeNotice ? 100 : 320)));
    if (activity.Type == ActivityObj::kTypeCollect)
        addEntries<ActivityCollectItem>(activity.collectActivityDataList, hasButtons);
    if (activity.Type == ActivityObj::kTypeTasks)
        addEntries<ActivityTaskItem>(activity.taskActivityDataList, hasButtons);
    if (hasButtons) addButtons(activity.decode(activity.Button));
}

template <class Row, class Entry>
void ActivityContent::addEntries(const model::Rows<Entry>& entries, bool hasButtons) {
    const auto list = addChild(getList<Entry>(width(), hasButtons ? 220 : 280, verticalLayout({.gap = 5})));
    // The word template is required because the list's type depends on Entry. The width is handed
    // on for the row's constructor.
    list->template setRowType<Row>(width());
    list->setDataProvider(entries);
}

void ActivityContent::addButtons(const Value& buttons) {
    const auto row = addChild(make<HBox>(5, width()));
    row->setHorizontalAlign(HAlign::Right);
    for (const Value& button : buttons.items()) {
        // The route is copied into the callback, which has to work long after this loop and its
        // button value are gone.
        const auto go = owned([this, route = button["click"].asText()] { bubble(GO, route); });
        row->addChild(getButton(tr(button["label"].asInt()), "btn", go, button["type"].asText()));
    }
}

}  // namespace velmor::ui
