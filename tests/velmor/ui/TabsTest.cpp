// The tab a view opens on is pressed as a touch would press it: with its click and the guide's trigger.

#include "component/ButtonTheme.h"
#include "component/ComponentEvent.h"
#include "core/sound/SoundEvent.h"
#include "support/OverlayTest.h"
#include "velmor/module/chat/ChatVO.h"
#include "velmor/module/task/TaskData.h"
#include "velmor/ui/area/Area.h"
#include "velmor/ui/chat/Chat.h"
#include "velmor/ui/chat/ChatList.h"
#include "velmor/ui/task/WeekActivity.h"
#include "velmor/ui/widget/TabRow.h"

namespace velmor::ui {
namespace {

// Walks the tree depth first and takes a parent before its children, which gives display order.
// Hidden buttons are collected too, and the pointers are borrowed from the tree.
void collectButtons(const DisplayObject& object, std::string_view name, std::vector<const GButton*>& found) {
    if (const auto* button = dynamic_cast<const GButton*>(&object); button && button->name() == name) {
        found.push_back(button);
    }
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) collectButtons(*child, name, found);
    }
}

// A chosen tab must be both disabled and drawn down: the first makes it deaf to further taps, the
// second shows the choice.
bool isDown(const GButton& button) {
    return !button.isEnabled() && button.state() == ButtonState::Down;
}

class TabsTest : public OverlayTest {
protected:
    TabsTest() { loadAssets({"image/bg/bg_2.xml", "image/bg/bg_2.atf"}); }

    /// The buttons of that name in display order.
    std::vector<const GButton*> buttons(std::string_view name) const {
        std::vector<const GButton*> found;
        collectButtons(*stage, name, found);
        return found;
    }
    // Position counts from 0 among the buttons that share the name; at() throws when there are too
    // few, so a missing tab fails the test.
    const GButton& button(std::string_view name, int position = 0) const { return *buttons(name).at(position); }

    // These are references to running counters, so a test reads the present total at any moment
    // without asking again.
    const int& sounds = count(*stage, SoundEvent::PlaySfx);
    const int& triggers = count(*stage, BUTTON_TRIGGER);
};

TEST_F(TabsTest, ATabRowPressesItsTabOnceItIsOnTheStageAndATapChoosesOnce) {
    std::vector<int> chosen;
    const auto row = make<TabRow>(0, ButtonTheme::buttonG, Size{150, 56},
                                  owner.owned([&chosen](int index) { chosen.push_back(index); }));
    row->addTab("One", "one_btn");
    row->addTab("Two", "two_btn");
    // The row is not on the stage yet, so the choice has to be kept and reported when the row is
    // added below, which is why the list goes from empty to {1}.
    row->choose(1);
    EXPECT_TRUE(chosen.empty()) << "nobody would hear the click";

    stage->addChild(row);
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(isDown(button("two_btn")));

    // The first tap adds 0, the second meets a button that is already down and adds nothing, and
    // choose(1) adds 1. Together with the press on arrival that makes {1, 0, 1} and three
    // triggers.
    tap("one_btn");
    tap("one_btn");
    row->choose(1);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 1})) << "a tab that is down ignores taps";
    EXPECT_EQ(triggers, 3);
    EXPECT_TRUE(isDown(button("two_btn")));
    EXPECT_TRUE(button("one_btn").isEnabled());
}

TEST_F(TabsTest, TheDomainTheSevenDaysAndTheChatOpenOnTheirTabWithItsClickAndTrigger) {
    // Day 3 is the third of the buttons named day_btn, hence position 2 in the cases below.
    role->LoginDay = 3;
    // This static outlives a test, so a private partner left by an earlier one could decide the
    // tab the chat opens on.
    ChatList::privateObj.reset();
    model::DomainState domain;
    domain.roleList.resize(model::DomainState::kSeatCount);
    const struct {
        std::function<Ref<DisplayObject>()> open;
        const char* tab;
        int position;
    } cases[] = {
        {[&] {
             const auto screen = make<Area>();
             // Tabs are numbered from 0 and their button names from 1, so tab 2 is btn_3.
             screen->initData({.role = role, .state = domain, .tab = 2});
             return layers->addChild(screen);
         },
         "btn_3", 0},
        {[&] {
             const auto popup = make<WeekActivity>();
             popup->initData({.role = role, .taskData = make<model::TaskData>()});
             popup->addPopUp();
             return popup;
         },
         "day_btn", 2},
        {[&] {
             const auto popup = make<Chat>();
             // A private partner is handed over, and the chat is expected to open on the private
             // tab for it.
             popup->initData({.role = role, .chatVO = make<model::ChatVO>(), .privateObj = {{"Mira", 7}}});
             popup->addPopUp();
             return popup;
         },
         "private_btn", 0},
    };
    for (const auto& [open, tab, position] : cases) {
        // The counters run through the whole test, so each case is measured as a difference from
        // its own start.
        const int soundsBefore = sounds;
        const int triggersBefore = triggers;
        const Ref<DisplayObject> view = open();
        loop.advance(600);
        EXPECT_EQ(sounds - soundsBefore, 1) << tab;
        EXPECT_EQ(triggers - triggersBefore, 1) << tab;
        EXPECT_TRUE(isDown(button(tab, position))) << tab;
        // The tab is looked up by name over the whole stage, so this view has to be gone before
        // the next one opens.
        view->removeFromParent();
        loop.advance(600);
    }
}

}  // namespace
}  // namespace velmor::ui
