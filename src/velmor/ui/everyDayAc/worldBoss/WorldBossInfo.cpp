/*
 * Shows the running damage ranking and, below it, the player's own result. The constructor lays
 * out the frame, the captions and an empty list, and `updateData` fills them from the boss; each
 * list row then draws one role. The panel does not listen to the boss, so its owner must call
 * `updateData` whenever newer figures should appear.
 */
#include "velmor/ui/everyDayAc/worldBoss/WorldBossInfo.h"

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "platform/value/Number.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using namespace worldBossTexts;
using model::WorldBossRoleObj;

constexpr int kTextMyDamage = 3522;
constexpr double kListWidth = 260;

class WorldBossRoleItem : public GListItem<WorldBossRoleObj> {
public:
    WorldBossRoleItem() : GListItem(kListWidth, 30) {
        setVerticalAlign(VAlign::Middle);
        flag_ = addChild(getImageLoader({}, 0, 0, {.left = 0, .verticalCenter = 0}));
        // The rank starts at the same left edge as the flag and is added after it, so the number
        // is drawn on top of the flag.
        rank_ = addChild(getLabel({}, "g_font1047_c", 38, 0, {.left = 0, .verticalCenter = 0}));
        player_ = addChild(getTrueTypeLabel({}, "g_font1012_c", 120, 0, {.left = 60, .verticalCenter = 0}));
        // Player names are shown as plain text, so that characters such as "<" are not read as
        // markup.
        player_->setHtml(false);
        // Anchored to the right, the damage takes 190 to 260 of the row, clear of the name, which
        // ends at 180.
        harm_ = addChild(getLabel({}, "g_font1087_c", 70, 0, {.right = 0, .verticalCenter = 0}));
    }

private:
    void drawItem(const Ref<WorldBossRoleObj>& role) override {
        // Camp 1 has its own flag, and any other value gets the second one.
        flag_->setSource(role->camp == 1 ? "flag_11" : "flag_12");
        rank_->setText(std::to_string(role->rank));
        player_->setText(role->name);
        harm_->setText(damageText(role->harm));
    }

    Ref<GImageLoader> flag_;
    Ref<GLabel> rank_;
    Ref<GLabel> player_;
    Ref<GLabel> harm_;
};

}  // namespace

WorldBossInfo::WorldBossInfo() : AnchorBox(348, 585) {
    addChild(getWindowFrame(width(), height()));
    const auto column = addChild(make<VBox>(20, HAlign::Center), kCentered);
    const auto header = column->addChild(make<HBox>(65));
    for (const int caption : {kTextRank, kTextName, kTextDamage})
        header->addChild(getLabel(tr(caption), "g_font1007_l"));
    column->addChild(getRule(kListWidth));
    ranking_ = column->addChild(getList<WorldBossRoleObj>(kListWidth, 230, verticalLayout({.gap = 3})));
    ranking_->setRowType<WorldBossRoleItem>();
    column->addChild(getRule(kListWidth));
    myHarm_ = column->addChild(getLabel({}, "g_font1045_l", kListWidth));
    myRank_ = column->addChild(getLabel({}, "g_font1045_l", kListWidth));
}

// Replaces the list's rows and both lines on every call, so no earlier state has to be cleared.
void WorldBossInfo::updateData(const model::WorldBossObj& boss) {
    ranking_->setDataProvider(boss.rankList);
    myHarm_->setText(captioned(kTextMyDamage, numberText(boss.myHarm)));
    myRank_->setText(captioned(kTextMyRank, boss.myRank));
}

}  // namespace velmor::ui
