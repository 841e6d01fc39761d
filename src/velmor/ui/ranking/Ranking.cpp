/*
 * Shows a ranking under one of several tabs, together with the player's own place in it. The table
 * `kTabs` drives it: the tab's index picks the event that asks for a list, the text of the rows
 * and the caption of the own place. `navTrigger` sends the request, and `updateRanking` later
 * fills the list that `initContent` built. `initData` must come before that, as it stores the
 * role.
 */
#include "velmor/ui/ranking/Ranking.h"

#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/pvp/PvpParts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/NumberHUi.h"
#include "velmor/ui/widget/ShrinkToFit.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {

// The merit is kept as finished text, so that one row class can draw the lists of the different
// tabs.
struct RankingRow {
    int place = 0;
    Ref<model::RoleObj> role;
    std::string merit;  ///< What the list is ordered by.
};

namespace {

using model::RoleObj;

constexpr int kTextLevelShort = 3018;
constexpr int kTextLevel = 3141;
constexpr int kTextCamp = 3216;
constexpr int kTextOtherCamp = 3336;
constexpr int kTextFirstCamp = 3337;

constexpr char kStyle[] = "g_font1053_l";
constexpr double kRowHeight = 67;
constexpr double kNameWidth = 200;
constexpr double kFooterHeight = 40;
constexpr int kMedalPlaces = 3;

struct Tab {
    const char* name;
    int labelId;
    EventType<> ask;
    int ownPlaceId;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::string (*meritOf)(const RoleObj&);
};

// `navId()` indexes this table, and `initData` makes the tabs from it in the same order. A ranking
// is therefore added with a single entry here.
constexpr Tab kTabs[] = {
    {"level_btn", kTextLevel, Ranking::ASK_LEVEL_RANKING, 3603,
     [](const RoleObj& role) { return captioned(kTextLevelShort, role.Level); }},
    {"rank_btn", kTextRank, Ranking::ASK_RANK_RANKING, 3604,
     [](const RoleObj& role) { return captioned(kTextRank, tr(role.RankName)); }},
    {"combat_btn", kTextPower, Ranking::ASK_COMBAT_RANKING, 3605,
     [](const RoleObj& role) { return captioned(kTextPower, role.Combat); }},
};

class RankingItem : public GListItem<RankingRow> {
public:
    explicit RankingItem(double width) : GListItem(width, kRowHeight) {
        addChild(getScale9Image("bar_7", {14, 14, 12, 12}, width, kRowHeight));
        const auto fields = addChild(make<HBox>(30, VAlign::Middle), {.left = 14, .verticalCenter = 0});
        // The fixed width keeps the names in line whether a medal or digits stand before them.
        const auto place = fields->addChild(make<AnchorBox>(64, kRowHeight));
        // The flag is added first so that the medal or the digits lie over it.
        flag_ = place->addChild(getImageLoader(), kCentered);
        medal_ = place->addChild(getImageLoader(), {.horizontalCenter = 0, .verticalCenter = -4});
        digits_ = place->addChild(make<NumberHUi>("number_blue_", "", kDigitGap),
                                  {.horizontalCenter = 0, .verticalCenter = -4});
        const auto nameCell = fields->addChild(make<AnchorBox>(kNameWidth, kRowHeight));
        name_ = nameCell->addChild(getTrueTypeLabel({}, kStyle), {.left = 0, .verticalCenter = 0});
        name_->setHtml(false);
        camp_ = fields->addChild(getLabel({}, kStyle, 110));
        merit_ = fields->addChild(getLabel({}, kStyle));
    }

private:
    void drawItem(const Ref<RankingRow>& row) override {
        // Camp 1 is the first camp; other values all count as the other one.
        const bool isFirstCamp = row->role->Camp == 1;
        const bool hasMedal = row->place <= kMedalPlaces;
        const std::string place = std::to_string(row->place);
        flag_->setSource(isFirstCamp ? "flag_7" : "flag_8");
        // A medal and digits exclude each other: place 2 loads "icon_ranking_2" and place 4 shows
        // the digit 4. Both are set on each draw, so nothing is left over from a row's earlier
        // record.
        medal_->setSource(hasMedal ? "icon_ranking_" + place : "");
        digits_->setValue(hasMedal ? "" : place);
        name_->setText(row->role->Name);
        // Must follow `setText`, since the fit depends on the width of the new name.
        shrinkToFit(*name_, kNameWidth);
        camp_->setText(captioned(kTextCamp, tr(isFirstCamp ? kTextFirstCamp : kTextOtherCamp)));
        merit_->setText(row->merit);
    }

    Ref<GImageLoader> flag_;
    Ref<GImageLoader> medal_;
    Ref<NumberHUi> digits_;
    Ref<GLabel> name_;
    Ref<GLabel> camp_;
    Ref<GLabel> merit_;
};

}  // namespace

void Ranking::initData(const RankingArgs& args) {
    role_ = args.role;
    WindowData window{.title = getImage("title_str_ranking")};
    for (const Tab& tab : kTabs) window.navRows.push_back({tr(tab.labelId), tab.name});
    setData(std::move(window));
}

void Ranking::initContent() {
    const double width = content().width();
    const double height = content().height();
    const auto column = content().addChild(make<VBox>(6, HAlign::Center));
    list_ = column->addChild(getList<RankingRow>(width, height - kFooterHeight, verticalLayout({.gap = 3})));
    list_->setName("board");
    list_->setRowType<RankingItem>(width);
    column->addChild(getRule(width));
    // Until a list arrives, the own place comes from the role's level ranking, which matches the
    // first tab.
    ownPlace_ = column->addChild(getLabel(captioned(kTabs[0].ownPlaceId, role_->LevelRanking), kStyle));
    // The base comes last so that the list and the own place exist by the time it runs.
    PagePopup::initContent();
}

void Ranking::navTrigger(const NavRow&) {
    bubble(kTabs[navId()].ask);
}

void Ranking::updateRanking(const model::RankingList& ranking) {
    if (!list_ || !list_->stage()) return;  // the window is closing
    const Tab& tab = kTabs[navId()];
    std::vector<Ref<RankingRow>> rows;
    int place = 0;
    // The place is simply the position in the list, from 1, so the list must arrive in order; two
    // roles of equal merit still get different places. The current tab decides which merit is
    // written.
    for (const auto& role : ranking.list) rows.push_back(make<RankingRow>(++place, role, tab.meritOf(*role)));
    list_->setDataProvider(rows);
    // The own place comes with the list and is not looked up in the rows, so it is shown even for
    // a player who is not among them.
    ownPlace_->setText(captioned(tab.ownPlaceId, ranking.top));
}

}  // namespace velmor::ui
