/*
 * Gives the info panels a framed, centred column and the helpers that fill it. Lines stand in the
 * order in which the helpers are called, so a panel's constructor decides its layout. Figures are
 * drawn once from the values passed in, and a panel that wants to change one keeps the label it
 * gets back; the honour block can follow the role by itself.
 */
#include "velmor/ui/pvp/PvpInfo.h"

#include <fmt/format.h>

#include "component/ComponentFactory.h"
#include "platform/controls/ProgressBar.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/pvp/PvpParts.h"
#include "velmor/ui/widget/BlackBackgroundLabel.h"
#include "velmor/ui/widget/HonourUI.h"
#include "velmor/ui/widget/RoleBaseInfo.h"
#include "velmor/ui/widget/Trimmings.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

constexpr int kTextHonourRank = 3224;
constexpr int kTextHonour = 7504;

constexpr double kWidth = 348;
constexpr double kTriesHeight = 32;

// The currency's name picks the picture and names the label: "gold" gives "icon_gold" and
// "award_gold".
Ref<HBox> getAmount(const std::string& currency, int amount, std::string_view cid) {
    const auto line = make<HBox>(5, VAlign::Middle);
    line->addChild(getImage("icon_" + currency));
    line->addChild(getLabel(std::to_string(amount), cid))->setName("award_" + currency);
    return line;
}

}  // namespace

PvpInfo::PvpInfo(Ref<model::RoleObj> role, double gap, double height, double columnWidth)
    : AnchorBox(kWidth, height), role_(std::move(role)), columnWidth_(columnWidth) {
    // Added before the column so that the frame lies behind the lines.
    addChild(getWindowFrame(kWidth, height));
    column_ = addChild(make<VBox>(gap, columnWidth), kCentered);
}

Ref<HBox> PvpInfo::addLine(int captionId) {
    return column_->addChild(getCaptionLine(captionId));
}

Ref<GLabel> PvpInfo::addFigure(int captionId, std::string name, std::string value) {
    const auto figure = addLine(captionId)->addChild(getLabel(std::move(value), kValueStyle));
    figure->setName(std::move(name));
    return figure;
}

void PvpInfo::addHonourBlock(bool followsHonour) {
    addLine(kTextHonourRank)->addChild(make<HonourUI>(*role_));

    const auto progress = column_->addChild(make<VBox>(2));
    progress->addChild(getCaptionLine(kTextHonour));
    const auto bar = progress->addChild(getProgressBar("progressBar_A", columnWidth_));
    const auto figures = progress->addChild(getLabel({}, "g_font1008_c", columnWidth_));
    figures->setName("honour_progress");
    // Runs once now and, if asked, again at each change of the honour. It holds the bar and the
    // label by value, since it outlives this call. The next rank's threshold is read afresh each
    // time but does not cause a redraw by itself.
    const auto drawHonour = [this, bar, figures] {
        const double honour = role_->Honour->Num;
        // The range is set first so that the value is measured against the threshold that now
        // applies.
        bar->setRange(0, role_->UpgradeHonour);
        bar->setValue(honour);
        figures->setText(fmt::format("{}/{}", numberText(honour), role_->UpgradeHonour.get()));
    };
    drawHonour();
    if (followsHonour) watch(role_->Honour->Num, drawHonour);
}

void PvpInfo::addAwards(int captionId, int gold, int honour, std::string_view cid) {
    const auto amounts = addLine(captionId)->addChild(make<VBox>(2));
    amounts->addChild(getAmount("gold", gold, cid));
    amounts->addChild(getAmount("honour", honour, cid));
}

// Adds to the given box and not to the panel's column, so the line can go into a nested part. The
// result is a plain reference into the plate and does not keep it alive: use it only while the
// plate exists.
GLabel& PvpInfo::addTries(VBox& parent, int captionId, double plateWidth, Callback<> onPlus) {
    const auto line = parent.addChild(getCaptionLine(captionId));
    const auto plate = line->addChild(make<BlackBackgroundLabel>("", "g_font1008_c", plateWidth, kTriesHeight));
    plate->setName("tries");
    // The plus is an image and not a button, so it needs its own touch handler.
    onTouchEnd(*line->addChild(getImage("icon_+_2", 0, 0, "add_btn")), std::move(onPlus));
    return plate->label();
}

void PvpInfo::addRule() {
    column_->addChild(getRule(columnWidth_));
}

void PvpInfo::addCurrencies() {
    const auto boxes = make<RoleBaseInfo>(*role_, std::vector{RoleBaseInfo::GOLD, RoleBaseInfo::MONEY});
    // A box as wide as the column gives the currencies something to be centred in.
    column_->addChild(make<AnchorBox>(columnWidth_))->addChild(boxes, kCentered);
}

}  // namespace velmor::ui
