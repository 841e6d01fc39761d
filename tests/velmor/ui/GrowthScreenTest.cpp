#include "support/OverlayTest.h"
#include "velmor/module/card/Card.h"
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

}  // namespace
}  // namespace velmor
