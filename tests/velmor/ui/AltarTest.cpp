/*
 * Opens the altar on hand-made cards and badge stacks, taps through its tabs and reads the result
 * off the labels. Labels are looked up by their translated text, so a missing line and a line with
 * other wording look the same. The colour tells whether a limit is met: red while it is lacking,
 * brown once it is reached or absent.
 */
#include "velmor/ui/altar/Altar.h"

#include "core/text/Langage.h"
#include "platform/controls/Label.h"
#include "support/OverlayTest.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/mall/MallObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/mall/content/MallContent.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevelLimit = 3099;
constexpr int kTextRankLimit = 3419;
constexpr int kRankName = 3272;  // any text stands for the rank's name
constexpr std::uint32_t kRed = 0xEC0000;
constexpr std::uint32_t kBrown = 0x806754;

/// The first shown label that reads `text`.
const Label* findLabel(const DisplayObject& object, const std::string& text) {
    return findShown<Label>(object, [&text](const Label& label) { return label.text() == text; });
}

class AltarTest : public OverlayTest {
protected:
    AltarTest() { loadAssets({"image/texture/altar.xml", "image/texture/altar.atf"}); }

    // The rank limit is the id of the text that names the rank, while the rank the role must reach
    // goes into BadgeId. A limit of 0 means that there is none.
    Ref<model::MallObj> card(int levelLimit, int rankLimit, int rank) const {
        const auto entry = make<model::MallObj>();
        entry->Name = std::to_string(kRankName);
        entry->LevelLimit = levelLimit;
        entry->RankLimit = rankLimit;
        entry->BadgeId = rank;
        entry->CurrencyObj = role->Honour->ConfigObj;
        entry->Currency_Icon_id = "icon_money";
        return entry;
    }

    void open(const AltarArgs& args) {
        screen = layers->addChild(make<Altar>());
        screen->initData(args);
        loop.advance(500);
    }

    /// The colour of the label that reads `text`, or 0 when none shows it.
    std::uint32_t colourOf(const std::string& text) const {
        const Label* label = findLabel(*stage, text);
        return label ? label->textFormat().color : 0;
    }

    Ref<Altar> screen;
};

TEST_F(AltarTest, AnHonourCardNamesItsRankOnceTheLevelIsMet) {
    ASSERT_EQ(role->Level, 1);
    ASSERT_EQ(role->Rank, 1);
    const std::string rankLine = tr(kTextRankLimit, tr(kRankName));
    AltarArgs args{.role = role};
    // The role is at level 1 and rank 1. The first list asks for level 30, which is lacking. The
    // second has no level in the way, so its rows differ by rank: 2 is out of reach, 1 is met, and
    // the last asks for none.
    args.sLists[0] = {card(30, kRankName, 1)};
    args.sLists[1] = {card(1, kRankName, 2), card(0, kRankName, 1), card(1, 0, 0)};
    open(args);
    tap("altar_2_btn");

    EXPECT_EQ(colourOf(tr(kTextLevelLimit, 30)), kRed);
    EXPECT_EQ(colourOf(rankLine), 0u) << "only the level line, while the level is lacking";

    tap("card_2_btn");
    // The search is kept to one row, because the first two rows show the same rank line in
    // different colours.
    ASSERT_NE(findLabel(*find("row_0"), rankLine), nullptr);
    EXPECT_EQ(findLabel(*find("row_0"), rankLine)->textFormat().color, kRed) << "rank 1 of 2";
    ASSERT_NE(findLabel(*find("row_1"), rankLine), nullptr);
    EXPECT_EQ(findLabel(*find("row_1"), rankLine)->textFormat().color, kBrown) << "no level limit";
    EXPECT_EQ(findLabel(*find("row_2"), tr(kTextLevelLimit, 1))->textFormat().color, kBrown) << "no rank limit";
}

TEST_F(AltarTest, TheCountBarFollowsTheStacksAndEveryVisitStartsOnTheFirstTab) {
    AltarArgs args{.role = role};
    for (const int count : {5, 7, 0, 2}) args.badgeStacks.push_back(make<model::ItemObj>(role->Gold->ConfigObj, count));
    // Only the second tab has a card, so the presence of row_0 tells which tab is open.
    args.badgeLists[1] = {card(0, 0, 0)};
    open(args);
    EXPECT_FALSE(find("back_btn"));

    tap("altar_0_btn");
    EXPECT_TRUE(findLabel(*stage, "x 5"));
    // The stack is changed in place and the screen is not given its data again; the bar has to
    // notice by itself.
    args.badgeStacks[0]->Num = 3;
    loop.advance(100);
    EXPECT_TRUE(findLabel(*stage, "x 3"));
    EXPECT_FALSE(findLabel(*stage, "x 5"));

    tap("card_2_btn");
    EXPECT_TRUE(find("row_0"));
    const DisplayObject* panel = find("card_1_btn");
    while (!dynamic_cast<const MallContent*>(panel)) panel = panel->parent();
    EXPECT_EQ(find("card_1_btn")->boundsIn(panel).x, 0) << "the tab row starts at the panel's left";
    tap("back_btn");
    EXPECT_TRUE(find("altar_1_btn"));
    EXPECT_FALSE(find("back_btn"));
    // The second tab was open when the altar was left, and coming back must not return to it.
    tap("altar_0_btn");
    EXPECT_FALSE(find("row_0")) << "the first tab, whose list is empty";
}

}  // namespace
}  // namespace velmor::ui
