/*
 * Builds the VIP popup: a bar with the top-up button, and below it two tabs, one for the table of
 * privileges and one for the gifts. Choosing a tab empties tabArea_ and builds that tab's content
 * anew, so the two are not kept side by side. Both work from the same rows of levels, but the
 * table walks through them in order while the gifts use the level number as an index. initData()
 * has to come before the content is built, which reads args_ at once.
 */
#include "velmor/ui/vip/VIP.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "component/layout/LRBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/ui/vip/VipInfo.h"
#include "velmor/ui/widget/BaseThumb.h"
#include "velmor/ui/widget/TabRow.h"

namespace velmor::ui {
namespace {

using model::VipObj;
using Levels = model::Rows<VipObj>;

constexpr int kTextTopUp = 3272;
constexpr int kTextPrivileges = 3559;
constexpr int kTextAwards = 3560;
constexpr int kTextLevelOne = 3563;  // the other levels follow
constexpr int kTextOneTimeGift = 3581;
constexpr int kTextDailyGift = 3582;

constexpr int kLevelCount = 10;
constexpr Size kTabArea{885, 380};
// The header and the rows below it both use this width and the next, which is what keeps the
// columns in line.
constexpr double kTitleWidth = 140;
constexpr double kCellWidth = 75;
constexpr double kRowHeight = 36;

// One line of the table. The pointer to member says which figure to read from each level's row, so
// a further privilege takes only an entry in kPrivileges.
struct Privilege {
    // A value of 20 shows as +20 for a count and as +20% for a percent; a flag shows a tick for
    // anything but 0.
    enum Kind { count, percent, flag };

    int title;
    int VipObj::*field;
    Kind kind = count;
};

// The order here is the order on screen. An entry without a kind is a count.
constexpr Privilege kPrivileges[] = {
    {3598, &VipObj::StaminaNum},
    {3609, &VipObj::TreeNum},
    {3610, &VipObj::TowerNum},
    {3573, &VipObj::CaptainNum},
    {3574, &VipObj::WageAddition, Privilege::percent},
    {3446, &VipObj::FriendNum},
    {3575, &VipObj::FriendStaminaNum},
    {3576, &VipObj::MakeNum},
    {3577, &VipObj::ArenaNoCd, Privilege::flag},
    {3578, &VipObj::ArenaAddition, Privilege::percent},
    {3611, &VipObj::Speed, Privilege::flag},
    {3580, &VipObj::DomainAddition, Privilege::percent},
};

std::string levelName(int level) {
    // The ids are consecutive: level 1 reads 3563 and level 10 reads 3572.
    return tr(kTextLevelOne + level - 1);
}

/// Puts the first column's caption into the empty `row`, and the row on its bar.
Ref<AnchorBox> createHeader(const Ref<HBox>& row) {
    const auto header = make<AnchorBox>(kTabArea.width, 52);
    header->addChild(getScale9Image("bar_18", {8, 13, 17, 26}, header->width(), header->height()));
    // The caller keeps its Ref to `row` and goes on adding the level columns after this.
    header->addChild(row, {.left = 0, .verticalCenter = 0});
    row->addChild(getLabel(tr(kTextVip), "g_font1007_c", kTitleWidth));
    return header;
}

Ref<DisplayObject> createBand(double height) {
    const auto band = getScale9Image("bar_19", {3, 9, 6, 18}, kTabArea.width, height);
    band->setAlpha(0.7);
    return band;
}

/// One privilege at every level.
class VipLevelItem : public GListItem<Privilege> {
public:
    explicit VipLevelItem(Levels levels)
        : GListItem(kTabArea.width, kRowHeight),
          levels_(std::move(levels)),
          band_(addChild(createBand(kRowHeight))),
          cells_(addChild(make<HBox>(0, VAlign::Middle), {.left = 0, .verticalCenter = 0})) {}

private:
    void drawItem(const Ref<Privilege>& privilege) override {
        // An item may be drawn more than once, so the band is switched both ways and the old cells
        // are cleared. The second, fourth and further even rows are shaded.
        band_->setVisible(index() % 2 == 1);
        cells_->removeChildAll();
        cells_->addChild(getLabel(tr(privilege->title), "g_font1084_c", kTitleWidth));
        for (const auto& level : levels_) {
            // The captions begin at level 1, so a row with id 0 gets no cell. Cells have no
            // caption of their own to go by: the rows must come in rising order of level to stand
            // under the right one.
            if (level->BaseId > 0) cells_->addChild(createCell(privilege->kind, (*level).*privilege->field));
        }
    }

    static Ref<Control> createCell(Privilege::Kind kind, int value) {
        if (kind != Privilege::flag) {
            return getLabel("+" + std::to_string(value) + (kind == Privilege::percent ? "%" : ""), "g_font1084_c",
                            kCellWidth);
        }
        const auto cell = make<AnchorBox>(kCellWidth, kRowHeight);
        cell->addChild(getImage(value != 0 ? "icon_tick" : "icon_error"), kCentered);
        return cell;
    }

    Levels levels_;
    // Declared before cells_, and so initialised and added first: the band lies beneath the cells.
    Ref<DisplayObject> band_;
    Ref<HBox> cells_;
};

/// The table of privileges.
class VipLevel : public VBox {
public:
    explicit VipLevel(const Levels& levels) : VBox(0, kTabArea.width, kTabArea.height) {
        const auto captions = make<HBox>(0, VAlign::Middle);
        addChild(createHeader(captions));
        for (int level = 1; level <= kLevelCount; ++level) {
            captions->addChild(getLabel(levelName(level), "g_font1007_c", kCellWidth));
        }

        const auto list = addChild(getList<Privilege>(kTabArea.width, 300, verticalLayout({.gap = 2})));
        list->setRowType<VipLevelItem>(levels);
        // The list takes its items by Ref, so each entry of the constant table is copied into one.
        for (const Privilege& privilege : kPrivileges) list->addItem(make<Privilege>(privilege));
    }
};

/// The gifts of one level at a time.
class VipAward : public VBox {
public:
    VipAward(Levels levels, int playerLevel) : VBox(10, kTabArea.width, kTabArea.height), levels_(std::move(levels)) {
        const auto tabs = make<TabRow>(-2, ButtonTheme::buttonH, Size{kCellWidth, 50},
                                       owned([this](int index) { showGifts(index + 1); }));
        addChild(createHeader(tabs));
        for (int level = 1; level <= kLevelCount; ++level) {
            tabs->addChild(getImageLoader("line_3"));
            tabs->addTab(levelName(level), "v" + std::to_string(level) + "_btn");
        }
        // This must exist before a tab is chosen below, as the choice calls showGifts(), which
        // fills it.
        gifts_ = addChild(make<VBox>(10));
        // Levels outside the tabs go to the nearest one: level 0 opens the first tab like level 1,
        // and level 12 would open the tenth. Tabs count from 0, hence the - 1.
        tabs->choose(std::clamp(playerLevel, 1, kLevelCount) - 1);
    }

private:
    void showGifts(int level) {
        gifts_->removeChildAll();
        // The level itself is the index, so the rows must start with one for level 0; ten levels
        // then need 11 rows. For a level beyond the rows the area stays empty.
        if (level >= std::ssize(levels_)) return;
        addGift(kTextOneTimeGift, levels_[level]->FreeGiftObj);
        addGift(kTextDailyGift, levels_[level]->DayGiftObj);
    }

    void addGift(int caption, const Ref<model::GiftObj>& gift) {
        // A level without this gift shows no caption for it either.
        if (!gift) return;
        gifts_->addChild(getLabel(tr(caption) + ":", "g_font1007_l"));
        const auto box = gifts_->addChild(make<AnchorBox>(kTabArea.width, 85));
        box->addChild(createBand(box->height()));
        const auto tiles = box->addChild(make<HBox>(10), {.left = 15, .verticalCenter = 0});
        for (const model::CountItem& reward : gift->itemList) tiles->addChild(BaseThumb::createCountThumb(reward));
    }

    Levels levels_;
    Ref<VBox> gifts_;
};

}  // namespace

void VIP::initData(const VIPArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_vip")});
}

void VIP::initContent() {
    const auto column = content().addChild(make<VBox>(0, HAlign::Center), {.horizontalCenter = 0, .top = 0});
    column->setFirstGap(10);
    column->addChild(createTopBar());

    const auto tabs = column->addChild(make<TabRow>(5, ButtonTheme::buttonL, Size{150, 46}, owned(&VIP::showTab)));
    tabs->setWidth(kTabArea.width);
    tabs->addTab(tr(kTextPrivileges), "level_btn");
    tabs->addTab(tr(kTextAwards), "award_btn");

    // showTab() fills this box, so it has to be in place before the first tab is chosen.
    tabArea_ = column->addChild(make<AnchorBox>(kTabArea.width));
    tabs->choose(0);
}

Ref<Control> VIP::createTopBar() {
    return make<LRBox>(870, make<VipInfo>(10, args_.role, args_.levels),
                       getButton(tr(kTextTopUp), "topup_btn", owned(&VIP::goToTopUp), ButtonTheme::buttonK));
}

void VIP::showTab(int index) {
    tabArea_->removeChildAll();
    if (index == 0) {
        tabArea_->addChild(make<VipLevel>(args_.levels));
    } else {
        // The player's level is read each time the tab is chosen, so the gifts open at the level
        // held at that moment.
        tabArea_->addChild(make<VipAward>(args_.levels, args_.role->vipObj.get()->BaseId));
    }
}

void VIP::goToTopUp() {
    // Bubbled before the popup is removed, while it still has a parent to carry the event up.
    bubble(TOPUP);
    remove();
}

}  // namespace velmor::ui
