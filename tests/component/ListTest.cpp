/*
 * Tests lists by their rows' redraws, selection, scrolling and paging, under simulated taps, drags
 * and wheel turns. `addList` fills a list on the stage with fresh records and keeps them in
 * `items`, so that tests can compare what the list reports with the very records it was given.
 * With rows of 88, gaps of 5 and a view of 400, row n of such a list starts at 93 * n, which many
 * expected positions rest on.
 */
#include <gmock/gmock.h>

#include "component/ComponentEvent.h"
#include "platform/event/Observable.h"
#include "support/KitTest.h"
#include "velmor/ui/base/VelmorList.h"
#include "velmor/ui/base/VelmorListItem.h"

namespace velmor::ui {
namespace {

using testing::ElementsAre;

struct Hero : Record {
    Observable<int> Level{*this, "Level"};
    int draws = 0;
};

std::vector<Ref<Hero>> heroes(int count) {
    std::vector<Ref<Hero>> made;
    for (int i = 0; i < count; ++i) made.push_back(make<Hero>());
    return made;
}

/// 300 by 88, with a card tile in its top left corner.
class HeroRow : public VelmorListItem<Hero> {
public:
    HeroRow() : VelmorListItem(300, 88) {
        addChild(getImage("icon_tick", 40, 40, "tile", owned([this](const Touch& touch) {
                              if (touch.phase == TouchPhase::Ended) bubble(VIEW_CARD_DETAIL, nullptr);
                          })));
    }

private:
    void drawItem(const Ref<Hero>& hero) override { ++hero->draws; }
};

/// Its lower half is a list that scrolls sideways.
class ShelfRow : public GListItem<Hero> {
public:
    ShelfRow() : GListItem(300, 180) {
        addChild(getScale9Image("item_bg", {39, 44, 1, 25}, 300, 180));
        const auto shelf = addChild(getList<Hero>(300, 88, horizontalLayout()), {.bottom = 0});
        shelf->setName("shelf");
        shelf->setRowType<HeroRow>();
        shelf->setDataProvider(heroes(5));
    }

private:
    void drawItem(const Ref<Hero>&) override {}
};

class ListTest : public KitTest {
protected:
    Ref<GList<Hero>> addList(int count) {
        items = heroes(count);
        auto list = stage->addChild(getList<Hero>(300, 400, verticalLayout({.gap = 5})));
        list->setRowType<HeroRow>();
        list->setDataProvider(items);
        loop.step();
        return list;
    }

    std::vector<Ref<Hero>> items;
};

TEST_F(ListTest, OnlyRowsInViewExistAndEachFollowsItsOwnRecord) {
    const auto list = addList(1000);
    items[1]->Level = 2;
    loop.step();
    EXPECT_EQ(items[0]->draws, 1);
    // One draw on arrival and one for the new level; record 0 keeps its single draw.
    EXPECT_EQ(items[1]->draws, 2);

    list->scrollToEnd();
    loop.step();
    items[1]->Level = 3;
    loop.step();
    EXPECT_EQ(items[999]->draws, 1);
    // Five rows reach into the view at the top and five at the end, so 10 of the 1000 records were
    // drawn.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& hero) { return hero->draws > 0; }), 10);
    EXPECT_EQ(find("row_999")->boundsIn(nullptr).bottom(), 400);
    EXPECT_FALSE(find("row_1"));
}

TEST_F(ListTest, TappingTheSelectedRowAgainTriggersButChangesNothing) {
    const auto list = addList(3);
    const int& changes = count(*stage, CHANGE);
    const int& triggers = count(*stage, BUTTON_TRIGGER);
    for (const char* row : {"row_0", "row_2", "row_2"}) tap(row);
    EXPECT_EQ(list->selectedItem(), items[2]);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(triggers, 3);
    EXPECT_THAT(shownTextures(*find("row_0")), ElementsAre("item_bg", "icon_tick"));
    EXPECT_THAT(shownTextures(*find("row_2")), ElementsAre("item_selected", "icon_tick"));
    list->setSelectedIndex(0);
    EXPECT_EQ(triggers, 3) << "a selection the list makes itself is not a tap for the guide";
    list->setSelectedIndex(2);

    // Starts on row 0 and ends outside the list, so it must not select.
    drag({150, 40}, {600, 40});
    list->setEnabled(false);
    tap("row_1");
    EXPECT_EQ(list->selectedItem(), items[2]);
}

TEST_F(ListTest, MultipleSelectionKeepsItsOrderThroughRemovalsAndEndsWithNewItems) {
    const auto list = addList(20);
    list->setAllowMultipleSelection(true);
    // The second tap on row 1 takes it out again, which leaves 3, 0 and 2 in the order of the
    // taps.
    for (const char* row : {"row_3", "row_1", "row_0", "row_2", "row_1"}) tap(row);
    EXPECT_THAT(list->selectedItems(), ElementsAre(items[3], items[0], items[2]));
    list->removeItem(items[0]);
    EXPECT_THAT(list->selectedItems(), ElementsAre(items[3], items[2]));
    loop.step();
    EXPECT_TRUE(find("tick"));

    list->scrollTo({0, 500});
    // The same records as before still count as new data: selection, ticks and scroll position are
    // reset.
    list->setDataProvider(items);
    loop.step();
    EXPECT_THAT(list->selectedItems(), ElementsAre());
    EXPECT_EQ(list->scrollPosition(), Point{});
    EXPECT_FALSE(find("tick"));
}

TEST_F(ListTest, ATapOnACardTileLeavesTheSelectionAlone) {
    const auto list = addList(3);
    tap("tile");
    EXPECT_FALSE(list->selectedItem());
    loop.advance(100);
    tap("row_0");
    EXPECT_EQ(list->selectedItem(), items[0]);
}

TEST_F(ListTest, ADragScrollsAFlickCoastsAndATouchStopsItWithoutSelecting) {
    const auto list = addList(100);
    drag({150, 300}, {150, 100});
    loop.advance(300);
    // A plain drag of 200 moves the list by exactly 200 and does not coast.
    EXPECT_EQ(list->scrollPosition().y, 200);

    drag({150, 300}, {150, 100}, true);
    loop.advance(200);
    stage->tap({150, 200});
    const double stopped = list->scrollPosition().y;
    loop.advance(500);
    // The two drags alone come to 400, so more than 500 proves that the flick coasted.
    EXPECT_GT(stopped, 500);
    EXPECT_EQ(list->scrollPosition().y, stopped);
    EXPECT_FALSE(list->selectedItem());
}

TEST_F(ListTest, NestedListsEachTakeTheirOwnDirection) {
    const auto list = addList(10);
    list->setRowType<ShelfRow>();
    // Starts on the shelf and goes 150 left and 30 down: the shelf takes it and the outer list
    // ignores the 30.
    drag({250, 130}, {100, 160});
    const auto* shelf = dynamic_cast<List*>(find("shelf"));
    EXPECT_EQ(shelf->scrollPosition(), (Point{150, 0}));
    EXPECT_EQ(list->scrollPosition(), Point{});

    // Starts on the shelf again but goes 150 up, so the outer list moves and the shelf keeps its
    // place.
    drag({100, 170}, {130, 20});
    EXPECT_EQ(shelf->scrollPosition(), (Point{150, 0}));
    EXPECT_EQ(list->scrollPosition(), (Point{0, 150}));
    EXPECT_FALSE(list->selectedItem());
}

TEST_F(ListTest, AListMadeDuringATutorialStepNeverScrolls) {
    GListBase::ISLOCK = true;
    const auto list = addList(100);
    // Cleared before the touches, so the lock must have been taken in while the list was set up. A
    // static flag left set would also reach the lists of later tests.
    GListBase::ISLOCK = false;
    drag({150, 300}, {150, 100});
    stage->wheel({150, 100}, {0, 3});
    loop.advance(300);
    EXPECT_EQ(list->scrollPosition(), Point{});
}

TEST_F(ListTest, GoPositionStaysInsideTheRange) {
    // With 10 items the range ends at 10 * 93 - 5 - 400 = 525, which caps item 9 at 837; item 5
    // starts at 465. Item 2 ends at 274, inside the first view, and 3 items do not fill the view,
    // so both stay at 0.
    const struct {
        int count, index;
        double y;
    } cases[] = {{10, 2, 0}, {10, 5, 465}, {10, 9, 525}, {3, 2, 0}};
    for (const auto& [count, index, y] : cases) {
        const auto list = addList(count);
        list->goPosition(88, 5, items[index]);
        EXPECT_EQ(list->scrollPosition().y, y) << index << " of " << count;
    }
}

TEST_F(ListTest, ArrowsTurnPagesAndNeverPassTheLast) {
    items = heroes(7);
    const auto paged = stage->addChild(
        make<VelmorList<Hero>>(300, 200, VelmorListOptions{.pageCount = 3, .isDefaultSelection = true}));
    const int& switches = count(*paged, SWITCH_LIST);
    // Makes room for the left arrow, which lies wholly to the left of the origin of `paged`.
    paged->setX(200);
    paged->list().setRowType<HeroRow>();
    paged->setDataProvider(items);
    tap("leftArrow_btn");
    EXPECT_EQ(paged->list().selectedItem(), items[0]);
    EXPECT_EQ(find("leftArrow_btn")->bounds().right(), 0);
    EXPECT_TRUE(find("shadow"));

    // Seven records make pages of 3, 3 and 1, so the third tap has nowhere to go.
    for (int i = 0; i < 3; ++i) tap("rightArrow_btn");
    loop.advance(500);
    EXPECT_EQ(switches, 2);
    EXPECT_THAT(paged->list().dataProvider(), ElementsAre(items[6]));
    EXPECT_FALSE(paged->list().selectedItem());
    EXPECT_EQ(paged->list().x(), 0);
    EXPECT_EQ(paged->list().alpha(), 1);
    EXPECT_FALSE(find("shadow"));

    paged->setDataProvider(items);
    EXPECT_FALSE(paged->list().selectedItem());
}

}  // namespace
}  // namespace velmor::ui
