#include <gmock/gmock.h>

#include "core/text/Langage.h"
#include "support/OverlayTest.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/card/C_Evolution.h"
#include "velmor/ui/card/C_Soul.h"
#include "velmor/ui/card/C_Upgrade.h"
#include "velmor/ui/card/CardInfo.h"

namespace velmor {
namespace {

using GrowthScreenTest = OverlayTest;

// A devour, an evolution, a conversion or a casting may each change the fodder; a tab built afterwards offers the
// cards held at that moment, never those of the visit's start.
TEST_F(GrowthScreenTest, EveryTabIsBuiltFromTheFodderHeldWhenItOpens) {
    constexpr int kCopy = 22105;
    constexpr int kNeedsTwoCopies = 22106;
    const auto& cards = facade.proxy<model::Card>();
    const auto cardOf = [&](const char* id, int definition) {
        return cards.createCardObj(id, definition, Value::list({definition, 0}));
    };
    model::CardObjList held{cardOf("b", kCopy)};
    const auto screen = make<ui::CardInfo>();
    screen->initData({role, cardOf("a", kNeedsTwoCopies), [&held] { return FodderLists{.evoCardList = held}; }});
    screens->showScreen("growth", screen);
    loop.advance(500);

    const auto copiesShown = [this] { return dynamic_cast<GLabel*>(find("copies"))->text(); };
    tap("evolution_btn");
    EXPECT_EQ(copiesShown(), "1/2");
    held.push_back(cardOf("c", kCopy));
    tap("upgrade_btn");
    tap("evolution_btn");
    EXPECT_EQ(copiesShown(), "2/2");
}

TEST_F(GrowthScreenTest, TheSoulTabNamesThePlayersRankAsTheRecordDoes) {
    constexpr int kHeroBeforeS = 23114;
    constexpr int kSomeName = 3312;
    const auto card = facade.proxy<model::Card>().createCardObj("s", kHeroBeforeS, Value::list({kHeroBeforeS, 0}));
    // A player of the highest level, whose record names a rank as it may.
    const Value fields = Value::map({{"Rid", 7}, {"Camp", 1}, {"Exp", 1e9}, {"Rank", 1}, {"PayNum", 0}});
    facade.send(INIT_ROLE_INFO, Value::map({{"initRole", fields}}));
    role = facade.proxy<model::User>().playerRoleObj();
    role->RankName = kSomeName;
    const auto screen = make<ui::CardInfo>();
    screen->initData({role, card, [] { return FodderLists{}; }});
    screens->showScreen("growth", screen);
    loop.advance(500);

    tap("zhuhun_btn");
    EXPECT_THAT(texts(), testing::Contains(tr(kSomeName)));
}

/// The open tab of that kind holds one row or column, whose middle is the middle of the content area.
template <class Tab>
void expectCentred(const DisplayObject& stage) {
    const Tab* tab = findShown<Tab>(stage, [](const Tab&) { return true; });
    ASSERT_TRUE(tab);
    expectCentredIn(*tab->children().front(), *tab);
}

TEST_F(GrowthScreenTest, TheDevourEvolutionAndSoulTabsStandInTheMiddleOfTheContentArea) {
    constexpr int kNeedsTwoCopies = 22106;
    constexpr int kHeroBeforeS = 23114;
    const Value fields = Value::map({{"Rid", 7}, {"Camp", 1}, {"Exp", 1e9}, {"Rank", 1}, {"PayNum", 0}});
    facade.send(INIT_ROLE_INFO, Value::map({{"initRole", fields}}));
    role = facade.proxy<model::User>().playerRoleObj();
    const auto open = [this](const char* id, int definition) {
        const auto card = facade.proxy<model::Card>().createCardObj(id, definition, Value::list({definition, 0}));
        const auto screen = make<ui::CardInfo>();
        screen->initData({role, card, [] { return FodderLists{}; }});
        screens->showScreen(id, screen);
        loop.advance(500);
    };

    open("luck", kNeedsTwoCopies);
    expectCentred<ui::C_Upgrade>(*stage);
    tap("evolution_btn");
    expectCentred<ui::C_Evolution>(*stage);
    open("soul", kHeroBeforeS);
    tap("zhuhun_btn");
    expectCentred<ui::C_Soul>(*stage);
}

}  // namespace
}  // namespace velmor
