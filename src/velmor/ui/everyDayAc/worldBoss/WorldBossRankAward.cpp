/*
 * Shows the final ranking with the awards of each role, then the last blow and the player's own
 * result. The constructor only keeps the boss and sets the title; `initContent` reads the boss
 * later, which is why the reference is held and must not be null. The figures are read once and
 * are not followed afterwards. Both the rows and the two blocks below show awards as thumbs, but
 * the rows use a list and the blocks create the thumbs directly.
 */
#include "velmor/ui/everyDayAc/worldBoss/WorldBossRankAward.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"
#include "velmor/ui/widget/BaseThumb.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/ThumbGroupItem.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using namespace worldBossTexts;
using model::CountItem;
using model::WorldBossRoleObj;

constexpr int kTextAward = 3138;
constexpr int kTextLastBlow = 3540;
constexpr int kTextLastBlowAward = 3541;
constexpr int kTextMyAward = 3542;

constexpr int kMedalRanks = 3;
constexpr double kListWidth = 793;
constexpr double kRuleWidth = 800;
constexpr double kRankWidth = 150;

class WorldBossRankAwardItem : public GListItem<WorldBossRoleObj> {
public:
    WorldBossRankAwardItem() : GListItem(kListWidth, 85) {
        // The medal and the rank number share this centred place, and `drawItem` fills only one of
        // them.
        const auto place = addChild(make<AnchorBox>(kRankWidth, 80, VAlign::Middle, HAlign::Center));
        medal_ = place->addChild(getImageLoader());
        rank_ = place->addChild(getLabel({}, "g_font1030_c"));
        player_ = addChild(getTrueTypeLabel({}, "g_font1008_c", 120), {.left = 140, .verticalCenter = -2});
        player_->setHtml(false);
        harm_ = addChild(getLabel({}, "g_font1033_c", 150), {.left = 275, .verticalCenter = -2});
        // The awards take 481 to 767 of the row's 793, to the right of the damage, which ends at
        // 425.
        awards_ =
            addChild(getList<CountItem>(286, BaseThumb::kSize, horizontalLayout({.gap = 5})), {.left = 481, .top = 2});
        awards_->setRowType<ThumbGroupItem>(BaseThumb::kSize, BaseThumb::kSize);
        addChild(getRule(kListWidth), {.bottom = 0});
    }

private:
    void drawItem(const Ref<WorldBossRoleObj>& role) override {
        // Rank 3 shows "icon_ranking_3" and no number, rank 4 shows "4" and no medal. Both parts
        // are set each time, so a row that is given another role keeps nothing of the last one.
        const bool hasMedal = role->rank <= kMedalRanks;
        medal_->setSource(hasMedal ? "icon_ranking_" + std::to_string(role->rank) : "");
        rank_->setText(hasMedal ? "" : std::to_string(role->rank));
        player_->setText(role->name);
        harm_->setText(damageText(role->harm));
        awards_->setDataProvider(ThumbGroupItem::rowsOf(role->awardList));
    }

    Ref<GImageLoader> medal_;
    Ref<GLabel> rank_;
    Ref<GLabel> player_;
    Ref<GLabel> harm_;
    Ref<GList<CountItem>> awards_;
};

// The widths are matched to the anchors in the rows. The name caption covers 150 to 250 and is
// centred at 200, like the name at 140 to 260; the damage caption is centred at 350, like the
// damage at 275 to 425. Change the two together.
Ref<Control> createHeader() {
    const auto header = make<HBox>(0, kListWidth);
    header->addChild(getLabel(tr(kTextRank), "g_font1007_c", kRankWidth));
    header->addChild(getLabel(tr(kTextName), "g_font1007_c", 100));
    header->addChild(getLabel(tr(kTextDamage), "g_font1007_c", 200));
    header->addChild(getLabel(tr(kTextAward), "g_font1007_c", 300));
    return header;
}

/// The heading may hold a player's name.
Ref<Control> createAwardBlock(const std::string& heading, int caption, const std::vector<CountItem>& award) {
    const auto block = make<VBox>(4);
    // Markup is off because a name in the heading must appear exactly as written.
    block->addChild(getTrueTypeLabel(heading, "g_font1008_l"))->setHtml(false);
    block->addChild(getLabel(captioned(caption), "g_font1007_l"));
    const auto tiles = block->addChild(make<HBox>(5, 0, BaseThumb::kSize));
    for (const CountItem& reward : award) {
        // A reward for which no thumb is created is left out, and the others close up without a
        // gap.
        if (const auto tile = BaseThumb::createCountThumb(reward)) tiles->addChild(tile);
    }
    return block;
}

}  // namespace

WorldBossRankAward::WorldBossRankAward(Ref<model::WorldBossObj> boss) : PagePopup(905, 530), boss_(std::move(boss)) {
    setData({.title = getImage("title_str_rank")});
}

void WorldBossRankAward::initContent() {
    const auto column = content().addChild(make<VBox>(8, HAlign::Center), kCentered);
    column->addChild(createHeader());
    column->addChild(getRule(kRuleWidth));
    const auto ranking = column->addChild(getList<WorldBossRoleObj>(kListWidth, 170, verticalLayout({.gap = 5})));
    ranking->setRowType<WorldBossRankAwardItem>();
    ranking->setDataProvider(boss_->rankList);
    column->addChild(getRule(kRuleWidth));

    const auto blocks = column->addChild(make<HBox>(200));
    blocks->addChild(createAwardBlock(captioned(kTextLastBlow, boss_->lastKillName.get()), kTextLastBlowAward,
                                      boss_->lastKillAward));
    blocks->addChild(createAwardBlock(captioned(kTextMyRank, boss_->myRank), kTextMyAward, boss_->myAward));
    // When the world boss screen has opened this popup, removing it closes that screen too, since
    // it listens for the removal.
    column->addChild(getButton(tr(kTextOk), "yes_btn", owned(&PagePopup::remove), ButtonTheme::buttonB));
}

}  // namespace velmor::ui
