/*
 * Lists the role's figures beside the portrait in a popup. Everything is turned into text once,
 * while the content is built, and nothing is watched, so later changes show only when a new popup
 * is opened.
 */
#include "velmor/ui/hall/RoleInfoPopup.h"

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/RoleRoundThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevel = 3141;
constexpr int kTextExp = 7482;
constexpr int kTextHonour = 7504;
constexpr int kTextRank = 3179;
constexpr int kTextCombat = 3173;
constexpr int kTextLeadership = 7481;
constexpr int kTextCamp = 3216;
constexpr int kTextFirstCamp = 3337;
constexpr int kTextSecondCamp = 3336;

std::string outOf(const Value& count, const Value& total) {
    return count.asText() + "/" + total.asText();
}

Ref<VBox> createFigures(const model::RoleObj& role) {
    const auto column = make<VBox>();
    column->setPadding({.top = 20});
    column->setFirstGap(10);
    // The name is free text, so it is shown without reading any markup in it.
    column->addChild(getTrueTypeLabel(role.Name, "g_font1007_l"))->setHtml(false);

    const auto addRow = [&](const std::string& caption, const Value& value) {
        column->addChild(make<LabelHbox>(caption + ": ", value.asText(), "g_font1036_l"));
    };
    const auto& level = role.ExpObj;
    addRow(tr(kTextLevel), role.Level.get());
    // Both figures count from the very start, unlike the hall's bar, which begins at the current
    // level. A PlayerTotalExp of 1000, a PlayerExp of 500 and an Exp of 1200 read "1200/1500";
    // without a level record the second figure is 0.
    addRow(tr(kTextExp), outOf(role.Exp.get(), level ? level->PlayerTotalExp + level->PlayerExp : 0));
    addRow(tr(kTextHonour), outOf(role.Honour->Num.get(), role.UpgradeHonour.get()));
    // RankName is the key of a text and not the text itself, hence the lookup.
    addRow(tr(kTextRank), tr(role.RankName));
    addRow(tr(kTextCombat), role.Combat.get());
    addRow(tr(kTextLeadership), role.Leadership->Num.get());
    // Any camp other than 1, including an unset one, gets the second caption.
    addRow(tr(kTextCamp), tr(role.Camp == 1 ? kTextFirstCamp : kTextSecondCamp));
    addRow("ID", role.Rid);
    return column;
}

}  // namespace

void RoleInfoPopup::initContent() {
    const auto row = content().addChild(make<HBox>(15), kCentered);
    row->addChild(make<RoleRoundThumb>(role_, 80, 80, 80, 80));
    row->addChild(createFigures(*role_));
}

}  // namespace velmor::ui
