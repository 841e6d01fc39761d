/*
 * Checks how controls measure, redraw and place themselves, with a Probe that counts its own draws
 * as the smallest control. A change marks a control as out of date; the work is done in the next
 * loop step, or sooner when somebody reads a size or calls validate(). Layout groups then place
 * their children from the measured sizes. The remaining tests drive a scroller with touches and
 * wheel turns, and a radio group whose listener changes the choice again.
 */
#include <gtest/gtest.h>

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace platform {
namespace {

/// As wide as it is told, and counts what is done to it.
class Probe : public Control {
public:
    // Marks the data as changed without looking whether the length differs, so setting the same
    // length still causes a redraw.
    void setLength(double length) {
        length_ = length;
        invalidate(Dirty::Data);
    }

    int initializations = 0;
    int draws = 0;

private:
    void initialize() override { ++initializations; }
    // Reports the size from within draw(), so the width a parent sees follows length_ only once
    // the probe has been drawn again.
    void draw() override {
        ++draws;
        setMeasuredSize({length_, 10});
    }

    double length_ = 20;
};

class ControlTest : public testing::Test {
protected:
    // A width or height left at 0 counts as not given, and the group then takes its size from its
    // children.
    Ref<LayoutGroup> group(const GroupLayout& layout, double width = 0, double height = 0) {
        auto made = make<LayoutGroup>();
        made->setLayout(layout);
        made->setSizeIfGiven(width, height);
        return made;
    }

    Loop loop;
    Ref<Stage> stage = make<Stage>();
};

TEST_F(ControlTest, ChangesAreDrawnOnceInTheNextFrame) {
    const auto probe = stage->addChild(make<Probe>());
    loop.step();
    // Two changes between frames cost one draw: the count is still 1 here and becomes 2, not 3,
    // after the loop runs.
    probe->setLength(30);
    probe->setLength(40);
    EXPECT_EQ(probe->draws, 1);
    loop.advance(100);
    EXPECT_EQ(probe->draws, 2);
    EXPECT_EQ(probe->initializations, 1);
}

TEST_F(ControlTest, ASizeFollowsAChangeDeepInsideAtOnceAndOffTheStage) {
    const auto outer = group(horizontalLayout({.gap = 5}));
    const auto probe = outer->addChild(group(verticalLayout()))->addChild(make<Probe>());
    const auto neighbour = outer->addChild(make<Probe>());
    // Reading the width does the pending layout, with no stage and no loop step: 20 + 5 + 20 = 45,
    // and after the change 100 + 5 + 20 = 125.
    EXPECT_EQ(outer->width(), 45);
    probe->setLength(100);
    EXPECT_EQ(outer->width(), 125);
    EXPECT_EQ(neighbour->x(), 105);
    EXPECT_EQ(neighbour->draws, 1);
}

TEST_F(ControlTest, ARedrawThatKeepsItsSizeLeavesTheSiblingsWhereTheyWereMoved) {
    const auto row = stage->addChild(group(horizontalLayout()));
    const auto first = row->addChild(make<Probe>());
    const auto second = row->addChild(make<Probe>());
    loop.step();
    second->setX(300);
    // The length was 20 already, so first is redrawn but measures the same; a new layout of the
    // row would pull second back from 300.
    first->setLength(20);
    loop.step();
    EXPECT_EQ(second->x(), 300);
}

TEST_F(ControlTest, AnchorsPlaceTheBoxThatAChildShows) {
    const struct {
        Anchors anchors;
        Rect box;
    } cases[] = {
        {{}, {-10, -5, 20, 10}},
        {{.right = -5, .bottom = -2}, {185, 92, 20, 10}},
        {{.horizontalCenter = 3, .verticalCenter = -4}, {93, 41, 20, 10}},
        {{.left = 10, .right = 30, .top = 7}, {10, 7, 160, 10}},
    };
    // The pivot in the middle and the mirroring make position differ from the visible box, and the
    // anchors have to reckon with the box. In the 200 by 100 holder, right = -5 gives 200 + 5 - 20
    // = 185, a centre offset of 3 gives 90 + 3 = 93, and left 10 with right 30 stretches the width
    // to 160.
    for (const auto& [anchors, box] : cases) {
        const auto holder = group(AnchorLayout{}, 200, 100);
        const auto child = holder->addChild(make<Quad>(20, 10), anchors);
        child->centerPivot();
        child->setScaleX(-1);
        holder->validate();
        EXPECT_EQ(child->bounds(), box);
    }
}

TEST_F(ControlTest, ARowAlignsItsChildrenAndSkipsThoseLeftOut) {
    LinearLayout line =
        horizontalLayout({.gap = 10, .horizontalAlign = HAlign::Right, .verticalAlign = VAlign::Middle});
    line.firstGap = 2;
    line.lastGap = 4;
    const auto row = group(line, 200, 50);
    row->addChild(make<Probe>())->setIncludeInLayout(false);
    for (int i = 0; i < 4; ++i) row->addChild(make<Probe>());
    row->validate();

    std::vector<Point> places;
    for (const auto& child : row->children()) places.push_back(child->position());
    // The four probes take 80 and the gaps 2 + 10 + 4, together 96, so right alignment starts them
    // at 200 - 96 = 104. Vertically (50 - 10) / 2 = 20. The child left out stays at the origin and
    // takes no gap.
    EXPECT_EQ(places, (std::vector<Point>{{0, 0}, {104, 20}, {126, 20}, {156, 20}, {180, 20}}));
}

TEST(CellGridTest, TilesFillCentredLinesAndOnlyThoseInViewAreNamed) {
    // Two tiles and a gap fill 510 of 530, so a line starts at x = 10, and cell 3 lies at 10 + 260
    // = 270. Eleven tiles need six lines: 6 * 90 + 5 * 5 = 565. A range excludes its end and is
    // held within the tiles there are.
    const CellGrid grid(TiledRowsLayout{.horizontalGap = 10, .verticalGap = 5}, {250, 90}, 11, {530, 470});
    EXPECT_EQ(grid.cell(3), (Rect{270, 95, 250, 90}));
    EXPECT_EQ(grid.contentSize(), (Size{530, 565}));
    EXPECT_EQ(grid.cellsIn({0, 100, 530, 100}), (CellGrid::Range{2, 6}));
    EXPECT_EQ(grid.cellsIn({0, -40, 530, 2000}), (CellGrid::Range{0, 11}));
}

TEST_F(ControlTest, AScrollerGivesAtItsEndAndSpringsBack) {
    const auto scroller = stage->addChild(make<ScrollContainer>());
    scroller->setSize(100, 100);
    scroller->group().addChild(make<Quad>(100, 300));
    loop.step();

    stage->touchBegan({50, 10});
    stage->touchMoved({50, 100});
    // The finger drags 90 past the top, but the content gives less than half of that.
    EXPECT_LT(scroller->scrollPosition().y, 0);
    EXPECT_GT(scroller->scrollPosition().y, -45);
    stage->touchEnded({50, 100});
    loop.advance(500);
    EXPECT_EQ(scroller->scrollPosition(), Point{});

    // Nine turns push against the lower end, which lies at 300 - 100 = 200.
    for (int i = 0; i < 9; ++i) stage->wheel({50, 50}, {0, 1});
    loop.advance(500);
    EXPECT_EQ(scroller->scrollPosition(), (Point{0, 200}));
}

TEST_F(ControlTest, ARadioGroupMayTakeAChoiceBackWhileItHearsOfIt) {
    ToggleGroup tabs;
    const Ref<Radio> radios[] = {make<Radio>(), make<Radio>()};
    for (const auto& radio : radios) tabs.add(radio);
    // The handler chooses again while the change to 1 is still being told, so the outer call must
    // not put its own choice back afterwards.
    tabs.listen(tabs, CHANGE, [&] { tabs.setSelectedIndex(0); });

    radios[1]->trigger();
    EXPECT_EQ(tabs.selectedIndex(), 0);
    EXPECT_TRUE(radios[0]->isSelected());
    EXPECT_FALSE(radios[1]->isSelected());
}

}  // namespace
}  // namespace platform
