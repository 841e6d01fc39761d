/*
 * Checks three things that appear above the screens: floating changes of the player's values, the
 * scrolling notices and the card reveal. Each is triggered by a message or a changed value, and
 * then the loop is advanced to fixed moments at which the visible textures or texts are compared.
 * The times follow from how long the animations last, so changing an animation means changing them
 * too.
 */
#include <algorithm>

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "support/OverlayTest.h"
#include "velmor/events/ChatEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/chat/ChatObj.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/ui/tipsInfo/TipsInfoArgs.h"

namespace velmor {
namespace {

using Texts = std::vector<std::string>;

class TipsInfoTest : public OverlayTest {
protected:
    // The mediator must exist before a test changes the role, because the floats come from changes
    // it hears of.
    TipsInfoTest() { createMediator(MediatorEvent::TipsInfoMediator, {role}); }

    void say(int type, const std::string& content) {
        const auto chat = make<model::ChatObj>();
        chat->type = type;
        chat->content = content;
        facade.send(SHOW_CHAT_CONTENT, chat);
    }
};

TEST_F(TipsInfoTest, ChangesFloatOneAfterAnother) {
    role->Gold->Num += 15;
    role->Stamina->Num += 3;
    // Adding to the stamina count above shows no float of its own. This message does, and its -6
    // is the figure expected after the gold.
    facade.send(ROLE_UPDATE_STAMINA, -6);
    role->Combat += 8;
    loop.advance(900);
    shoot("floats");
    EXPECT_EQ(shownTextures(*find("float")),
              (Texts{"icon_gold", "number_green_2_+", "number_green_2_1", "number_green_2_5"}));
    loop.advance(400);
    EXPECT_EQ(shownTextures(*find("float")), (Texts{"icon_stamina", "number_orange_1_-", "number_orange_1_6"}));
    loop.advance(400);
    EXPECT_EQ(shownTextures(*find("float")).front(), "combat_str");
    loop.advance(400);
    EXPECT_FALSE(find("float"));
}

TEST_F(TipsInfoTest, OnlyNoticesScrollByAndInTheirOrder) {
    for (int type = 1; type <= 6; ++type) say(type, "The arena has a new champion " + std::to_string(type));
    loop.advance(1700);
    shoot("banner");
    std::string order;
    // The limit of 1000 frames ends the loop even if a notice never leaves. Each text ends in its
    // type's digit, which is noted only when it changes, so order becomes "456" and types 1 to 3
    // never appear.
    for (int frame = 0; frame < 1000 && find("noticeContent"); ++frame, loop.step()) {
        const char last = texts().at(0).back();
        if (!order.ends_with(last)) order += last;
    }
    EXPECT_EQ(order, "456");
    EXPECT_FALSE(find("noticeContent"));
    // With the queue run dry, a new notice must start the banner afresh.
    say(5, "Again");
    EXPECT_TRUE(find("noticeContent"));
}

using ShowCardTest = OverlayTest;

TEST_F(ShowCardTest, PlaysBeforeItCanBeClosedAndFreesItsArt) {
    using Type = route::ShowCard::Type;
    for (const auto& [type, caption] : {std::pair{Type::evolution, "showCard_evoText"},
                                        {Type::transformation, "showCard_thText"},
                                        {Type::gained, "showCard_getText"}}) {
        enter(EnterType::SHOWCARD, {type, 24115});
        loop.advance(700);
        shoot("reveal-opening");
        loop.advance(700);
        shoot("reveal-burst");
        loop.advance(1500);
        // After 2900 milliseconds there is still no button to close the reveal; 600 later it is
        // there.
        EXPECT_FALSE(find("yes_btn"));
        loop.advance(600);
        shoot("reveal");
        const Texts shown = shownTextures(*layers);
        EXPECT_EQ(shown.at(1), "showCard_glow");
        EXPECT_EQ(std::count(shown.begin(), shown.end(), caption), 1);
        // The card has exactly this skill picture, so its two neighbours by number must be absent.
        EXPECT_TRUE(find("Skill_10000_sj"));
        EXPECT_FALSE(find("Skill_9999_sj") || find("Skill_10001_sj"));

        tap("yes_btn");
        EXPECT_EQ(layers->topLayer()->numChildren(), 0);
        // Closing must also release the reveal's textures. The next round then has to load them
        // again, which tests reopening.
        EXPECT_FALSE(Manager::uiLibrary().getTexture("showCard_bg"));
    }
}

}  // namespace
}  // namespace velmor
