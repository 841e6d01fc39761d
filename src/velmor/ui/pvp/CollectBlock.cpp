/*
 * Holds its own copy of the uncollected honour and redraws the amount after each change to it.
 * `tick` moves the copy on between updates, and `updateHonour` replaces it with the figures that
 * are left.
 */
#include "velmor/ui/pvp/CollectBlock.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/pvp/PvpParts.h"
#include "velmor/ui/pvp/PvpScreen.h"

namespace velmor::ui {
namespace {

constexpr int kTextUncollected = 3188;
constexpr int kTextCollect = 3189;
constexpr int kTextNothingToCollect = 3314;

constexpr Size kBoxSize{136, 42};

}  // namespace

CollectBlock::CollectBlock(Source source, const model::UncollectedHonour& honour)
    : VBox(6), source_(source), honour_(honour) {
    addChild(getCaptionLine(kTextUncollected));
    const auto line = addChild(make<HBox>(10, VAlign::Middle));
    const auto box = line->addChild(make<AnchorBox>(kBoxSize.width, kBoxSize.height));
    box->addChild(getScale9Image("border_6", {16, 16, 11, 10}, kBoxSize.width, kBoxSize.height));
    box->addChild(getImage("icon_honour"), {.left = 6, .verticalCenter = 0});
    amount_ = box->addChild(getLabel({}, "g_font1007_c", 96), {.right = 4, .verticalCenter = 0});
    amount_->setName("uncollected");
    line->addChild(getActionButton(kTextCollect, "get_btn", owned(&CollectBlock::collect)));
    // Needs `amount_`, so it comes once the label exists.
    drawAmount();
}

void CollectBlock::tick() {
    // The sum is made as a double, so the addition itself cannot overflow an int.
    honour_.getTime = toInt(honour_.getTime + 1.0);
    drawAmount();
}

void CollectBlock::updateHonour(const model::HonourUpdate& left) {
    honour_.initHonour = left.honour;
    honour_.getTime = left.getTime;
    drawAmount();
}

void CollectBlock::drawAmount() {
    amount_->setText(std::to_string(honour_.amount()));
}

void CollectBlock::collect() {
    if (honour_.amount() == 0) return raiseTip(*this, tr(kTextNothingToCollect));
    // Sends 1 for a room and 2 for a seat. The amount is not cleared here; it stays until
    // `updateHonour` brings what is left.
    bubble(PvpScreen::GET_HONOUR, static_cast<int>(source_));
}

}  // namespace velmor::ui
