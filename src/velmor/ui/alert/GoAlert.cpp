/*
 * Gives an alert a go button that unfolds a row of destinations instead of closing it.
 * destinationRow_ is set while the row is open and null while it is folded, which keeps a second
 * press from adding another row. unfold attaches the stage listener, and the touch that folds the
 * row detaches it.
 */
#include "velmor/ui/alert/GoAlert.h"

#include "core/text/Langage.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace velmor::ui {
namespace {

constexpr int kTextBuy = 3350;
constexpr int kTextGo = 3351;

constexpr double kUnfoldGap = 10;
constexpr double kUnfoldSeconds = 0.2;

}  // namespace

GoAlert::GoAlert(std::string text, Buttons destinations, Callback<> buy, double w, double h, bool isShowClose)
    : Alert(std::move(text), {}, w, h, {.isShowClose = isShowClose}), destinations_(std::move(destinations)) {
    Buttons buttons;
    if (buy) buttons.push_back({tr(kTextBuy), "buy_btn", ButtonTheme::buttonK, std::move(buy)});
    buttons.push_back({.id = tr(kTextGo), .name = "go_btn", .back = owned(&GoAlert::unfold), .noClose = true});
    setButtons(std::move(buttons));
}

void GoAlert::unfold() {
    if (destinationRow_) return;
    const Rect go = buttonRow()->childByName("go_btn")->boundsIn(&content());
    // Index 0 puts the row behind the other content, so it slides out from under the buttons. With
    // go at y 200 and 40 high, it moves from 200 to 250.
    destinationRow_ = content().addChildAt(createButtonRow(destinations_), 0);
    destinationRow_->setPosition(go.center().x - destinationRow_->width() / 2, go.y);
    destinationRow_->setAlpha(0);
    Tween::to(*destinationRow_, kUnfoldSeconds).y(go.bottom() + kUnfoldGap).alpha(1);
    // The touch that pressed go is under way and is not heard; the next one that ends off the row folds it.
    listen(*stage(), TOUCH, &GoAlert::onStageTouch);
}

void GoAlert::onStageTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !stage()) return;
    if (destinationRow_->boundsIn(nullptr).contains(touch.position)) return;
    unlisten(*stage(), TOUCH);
    // The member is cleared as the row is removed, so go can unfold a new one.
    std::exchange(destinationRow_, nullptr)->removeFromParent();
}

}  // namespace velmor::ui
