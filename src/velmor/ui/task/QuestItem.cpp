/*
 * Lays out a quest row once and refills it for whichever quest it is given. The constructor builds
 * the parts with placeholder texts; drawItem later writes the real ones and has drawButton set the
 * button. A subclass that overrides drawItem has to call this one too, or the shared parts keep
 * their placeholders.
 */
#include "velmor/ui/task/QuestItem.h"

#include <fmt/format.h>

#include "component/ButtonTheme.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

constexpr int kTextClaim = 3137;
constexpr int kTextAward = 3138;
constexpr int kTextLocked = 3432;

constexpr double kLineWidth = 355;

}  // namespace

QuestItem::QuestItem(const Look& look, Ref<DisplayObject> picture) : GListItem(look.size.width, look.size.height) {
    addChild(getScale9Image("item_bg", {39, 44, 1, 25}, look.size.width, look.size.height));
    const auto row = addChild(make<HBox>(look.gap, VAlign::Middle), kCentered);
    row->addChild(std::move(picture));

    const auto lines = row->addChild(make<VBox>(look.lineGap, look.linesWidth));
    name_ = lines->addChild(getLabel("", "g_font1033_l", kLineWidth));
    description_ = lines->addChild(getLabel("", "g_font1034_l", kLineWidth));
    award_ = lines->addChild(getLabel("", "g_font1034_l", kLineWidth));

    // The id is read at the tap, so it is that of the quest the row holds then.
    const auto claim = [this] { bubble(TASK_FINISH, data()->BaseId); };
    button_ = row->addChild(getButton("0/0", look.buttonName, owned(claim), ButtonTheme::buttonB));
}

void QuestItem::drawItem(const Ref<model::TaskObj>& quest) {
    name_->setText(tr(quest->Name));
    description_->setText(tr(quest->Desc));
    award_->setText(tr(kTextAward) + "：" + quest->Award);
    drawButton(*quest);
}

// A lock outranks the state: a locked quest stays disabled even when finished. An unlocked,
// unfinished one shows its count, such as 3 out of 10 for a Num of 3 and a Parameter1 of 10.
void QuestItem::drawButton(const model::TaskObj& quest) {
    const bool isFinished = quest.State == model::TaskObj::FINISH;
    button_->setEnabled(isFinished && !quest.IsLock);
    if (quest.IsLock) {
        button_->setLabel(tr(kTextLocked));
    } else {
        button_->setLabel(isFinished ? tr(kTextClaim) : outOf(quest.Num.get(), quest.Parameter1));
    }
}

}  // namespace velmor::ui
