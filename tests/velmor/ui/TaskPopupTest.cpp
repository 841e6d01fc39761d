/*
 * Fills the task popup with five quests in mixed states and reads its claim buttons back from the
 * stage as a list of labels. Sorting them by height makes that list follow the rows as the player
 * sees them. A quest changed while it is shown must then alter its own row and leave the order
 * alone.
 */
#include <algorithm>

#include "core/text/Langage.h"
#include "support/OverlayTest.h"
#include "velmor/ui/task/Task.h"

namespace velmor {
namespace {

using model::TaskObj;

constexpr int kTextClaim = 3137;
constexpr int kAnyText = 3134;

Ref<TaskObj> quest(int id, int progress, int state) {
    auto made = make<TaskObj>();
    made->BaseId = id;
    made->Name = made->Desc = kAnyText;
    // The goal that the progress is counted against: progress 2 reads "2/5" on the button.
    made->Parameter1 = 5;
    made->Num = progress;
    made->State = state;
    return made;
}

void collectButtons(DisplayObject& object, std::vector<GButton*>& found) {
    // Skips the whole branch, so a button inside a hidden row is not counted although it is still
    // in the tree.
    if (!object.isVisible()) return;
    if (auto* button = dynamic_cast<GButton*>(&object); button && button->name() == "finish_btn") {
        found.push_back(button);
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) collectButtons(*child, found);
    }
}

class TaskPopupTest : public OverlayTest {
protected:
    /// The claim buttons' labels from the top row down, as far as the list shows, `!` marking a disabled one.
    std::vector<std::string> buttons() const {
        std::vector<GButton*> found;
        collectButtons(*stage, found);
        std::ranges::sort(found, {}, [](const GButton* button) { return button->localToGlobal({0, 0}).y; });
        std::vector<std::string> labels;
        for (const GButton* button : found) labels.push_back((button->isEnabled() ? "" : "!") + button->label());
        return labels;
    }
};

TEST_F(TaskPopupTest, ClaimableQuestsComeFirstAndProgressShowsInPlace) {
    const auto tasks = make<model::TaskData>();
    const auto rising = quest(3, 2, TaskObj::ING);
    tasks->taskList[model::TaskData::kMain] = {quest(1, 1, TaskObj::ING), quest(2, 5, TaskObj::FINISH), rising,
                                               quest(4, 5, TaskObj::FINISH), quest(5, 3, TaskObj::ING)};
    const auto popup = make<ui::Task>();
    popup->initData({tasks});
    popup->addPopUp();
    loop.advance(500);

    const std::string claim = tr(kTextClaim);
    // Quests 2 and 4 are claimable and lead, then 1 and 3 follow in their given order. Quest 5
    // would read "!3/5" but lies below the rows that the list shows.
    EXPECT_EQ(buttons(), (std::vector<std::string>{claim, claim, "!1/5", "!2/5"}));

    // The popup holds this same object, so writing to it is all that is done; its row stays fourth
    // and turns into a claim.
    rising->Num = 5;
    rising->State = TaskObj::FINISH;
    loop.advance(50);
    EXPECT_EQ(buttons(), (std::vector<std::string>{claim, claim, "!1/5", claim}));
}

}  // namespace
}  // namespace velmor
