/*
 * Builds the small widgets one by one on the stage and checks their texts, sizes and pixels after
 * the loop has run. Most cases change the data behind a widget once it is shown, to see that it
 * follows. The last one lays many of them out on one page and takes a picture of it.
 */
#include "component/ComponentFactory.h"
#include "support/OverlayTest.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/BlackBackgroundLabel.h"
#include "velmor/ui/widget/CardCombatBox.h"
#include "velmor/ui/widget/EffectButton.h"
#include "velmor/ui/widget/ExpProessBar.h"
#include "velmor/ui/widget/HonourUI.h"
#include "velmor/ui/widget/LabelBG.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/NameUI.h"
#include "velmor/ui/widget/NumberHUi.h"
#include "velmor/ui/widget/RoleBaseInfo.h"
#include "velmor/utils/DisplayObjectUtil.h"
#include "velmor/utils/SpriteFilpUtil.h"

namespace velmor::ui {
namespace {

using Texts = std::vector<std::string>;
using Stats = CardCombatInfo;

constexpr const char* kFont = "g_font1007_l";

class WidgetTest : public OverlayTest {
protected:
    // The label is removed again before returning, because texts() reads whatever is on the stage
    // and the next call would otherwise see these lines too.
    Texts linesOf(const std::string& text, double width) {
        const auto label = stage->addChild(make<BitmapLabel>(text, kFont, width));
        loop.step();
        const Texts lines = texts();
        label->removeFromParent();
        return lines;
    }
    Ref<model::CardObj> createCard() { return facade.proxy<model::Card>().createCardObj("1", 24115); }
    // Waits long enough for a running bar animation to end, so the width is the final one; a width
    // on the way has to be read through find instead.
    double widthOf(std::string_view name) {
        loop.advance(1200);
        return find(name)->width();
    }
};

TEST_F(WidgetTest, LinesAreCutOnlyWhenTooWide) {
    // The limit is measured from eight zeros, so they just fit, and one unit less pushes the
    // eighth onto a second line.
    const double width = getLabel("00000000", kFont)->width();
    EXPECT_EQ(linesOf("00000000", width), Texts{"00000000"});
    EXPECT_EQ(linesOf("00000000", width - 1), (Texts{"0000000", "0"}));
    // Markup takes no room: the cut falls after the seventh visible digit, inside the second run.
    EXPECT_EQ(linesOf("<font color=\"#FF0000\">0000</font>0000", width - 1), (Texts{"0000000", "0"}));
    // A break goes to the space when there is one, and the space stays at the end of the upper
    // line.
    EXPECT_EQ(linesOf("0000 00000", width), (Texts{"0000 ", "00000"}));
    EXPECT_EQ(linesOf("00000000", 0), Texts{"00000000"});
    EXPECT_EQ(linesOf("00000000", 2), Texts{"00000000"});
    // The empty line between two breaks is kept as a single space.
    EXPECT_EQ(linesOf("a<br/><br/>b", 100), (Texts{"a", " ", "b"}));
}

TEST_F(WidgetTest, StatRowsFollowTheirOwnBlockOfThePresentCard) {
    const auto card = createCard();
    const auto rows = stage->addChild(make<CardCombatInfoH>(card, Stats::ECOMBAT, Stats::Fields{{Stats::HP}}, kFont));
    stage->addChild(make<CardCombatInfoV>(card, Stats::ECOMBAT, Stats::Fields{{Stats::HP, "+5"}}, kFont));
    card->ECombatObj.HP = 900;
    // The other stat blocks get a different number, so a row reading the wrong one would show 100
    // instead of 900.
    card->BCombatObj.HP = card->HP = 100;
    EXPECT_EQ(texts(), (Texts{"900", "+5"}));

    const auto other = createCard();
    rows->setCardObj(other);
    other->ECombatObj.HP = 70;
    // The first card is changed after the swap to prove that the row no longer listens to it;
    // otherwise 70 would turn into 1.
    card->ECombatObj.HP = 1;
    EXPECT_EQ(texts(), (Texts{"70", "+5"}));
}

TEST_F(WidgetTest, TheExperienceFillMeetsThePreviewOrGoesRoundToWhatWasGranted) {
    // The range 100 to 200 is spread over 400 units, so the value 125 fills 25 / 100 * 400 = 100
    // and the target 150 previews 200.
    const auto bar = stage->addChild(make<ExpProessBar>(100, 200, 125, 150, 400));
    EXPECT_EQ(widthOf("fill"), 100);
    EXPECT_EQ(widthOf("preview"), 200);
    // By its range 175 would fill 300, yet the fill is expected to stop at the preview's 200.
    bar->value = 175;
    bar->update();
    EXPECT_EQ(widthOf("fill"), 200);

    // A target beyond the maximum of 200 previews the full width and no more.
    bar->setTargetValue(900);
    EXPECT_EQ(widthOf("preview"), 400);
    bar->minimum = 800;
    bar->maximum = 1000;
    bar->value = 900;
    bar->update();
    loop.advance(450);
    // Partway through, the fill is still running to the end of the old level; only then does it
    // start over and settle at (900 - 800) / 200 * 400 = 200.
    EXPECT_GT(find("fill")->width(), 380);
    EXPECT_EQ(widthOf("fill"), 200);
    EXPECT_EQ(widthOf("preview"), 0);
}

TEST_F(WidgetTest, TheTopLevelHasAFullBarWithoutPreviewAndNoExperienceKeepsTheSkin) {
    // Minimum and maximum are equal, so there is no range to divide by: the bar is full, and the
    // target of 900 gets no preview.
    const auto full = stage->addChild(make<ExpProessBar>(500, 500, 500, 900, 400));
    EXPECT_EQ(widthOf("fill"), 400);
    EXPECT_FALSE(find("preview"));

    full->removeFromParent();
    const auto bar = stage->addChild(make<ExpProessBar>(0, 0, 0, 0, 400));
    EXPECT_EQ(widthOf("fill"), getImage("progressBar_middle_3")->width());
    bar->value = 30;
    bar->update();
    EXPECT_EQ(widthOf("fill"), 400);
}

TEST_F(WidgetTest, AMirroredPictureKeepsItsPlaceAndACopyHoldsItsPixels) {
    const auto picture = getImage("icon_gold");
    const Rect before = picture->bounds();
    SpriteFilpUtil::filp(*picture);
    EXPECT_EQ(stage->addChild(picture)->bounds(), before);

    const Bitmap copy = DisplayObjectUtil::copyAsBitmapData(*picture);
    EXPECT_EQ(copy.pixel(0, 0).a, 0);
    EXPECT_EQ(copy.pixel(15, 15).a, 255);
    // Without transparency the corner that had alpha 0 above comes out as opaque grey.
    EXPECT_EQ(DisplayObjectUtil::copyAsBitmapData(*picture, false).pixel(0, 0), Rgba::of(0xCCCCCC));
}

TEST_F(WidgetTest, ACurrencyShrinksOnlyANumberThatWouldRunPastItsPlateIntoTheIcon) {
    stage->addChild(make<RoleBaseInfo>(*role, std::vector{RoleBaseInfo::GOLD}));
    // The short number comes back at the end to show that the scale is restored and not left at
    // the shrunken size.
    for (const auto& [count, isShrunk] : {std::pair{15, false}, {123456789, true}, {15, false}}) {
        role->Gold->Num = count;
        loop.step();
        const DisplayObject& number = *find("gold");
        const DisplayObjectContainer& box = *number.parent();
        EXPECT_GE(number.boundsIn(&box).x, box.childAt(1)->boundsIn(&box).right()) << count;
        EXPECT_EQ(number.scaleX() < 1, isShrunk) << count;
    }
}

TEST_F(WidgetTest, AllAreDrawnWithTheSampleArt) {
    const auto page = stage->addChild(make<VBox>(14, HAlign::Center, 1136));
    page->addChild(
        make<RoleBaseInfo>(*role, std::vector{RoleBaseInfo::GOLD, RoleBaseInfo::MONEY, RoleBaseInfo::HONOUR}));
    const auto badges = page->addChild(make<HBox>(20, VAlign::Middle));
    badges->addChild(make<NameUI>("<b>Aldric", 60));
    badges->addChild(make<NameUI>("Mira"));
    badges->addChild(make<HonourUI>(*role));
    badges->addChild(make<LabelHbox>("Power:", "1200", kFont, 0x8FE36B));
    badges->addChild(make<LabelBG>(getImage("bar_8"), "g_font1007_c", "On a bar"));
    badges->addChild(make<BlackBackgroundLabel>("On a plate", "g_font1007_c", 140, 30));
    badges->addChild(make<EffectButton>(getIconButton("help_btn", {"icon_help"}), true));
    for (const char* prefix : {"number_white_", "number_blue_", "number_green_2_", "number_orange_1_"}) {
        // Of the 13 characters the question mark gets no picture, which leaves 12 children.
        EXPECT_EQ(page->addChild(make<NumberHUi>(prefix, "+01234/56789?"))->numChildren(), 12);
    }
    const Stats::Fields all{{Stats::HP}, {Stats::ATTACK}, {Stats::LEADERSHIP}};
    page->addChild(make<CardCombatInfoH>(createCard(), Stats::BCOMBAT, all, kFont));
    page->addChild(make<ExpProessBar>(0, 100, 30, 70, 400));
    role->Gold->Num = 12345678;
    loop.advance(1000);
    shoot("widgets");
    EXPECT_EQ(texts().at(0), "12345678");
    // The unclosed tag in the name has to appear as typed instead of being read as markup.
    EXPECT_EQ(texts().at(4), "<b>Aldric");
}

}  // namespace
}  // namespace velmor::ui
