/*
 * Stands in for a distribution channel on the desktop: it answers init, login and logout by
 * itself, and asks the player about leaving and paying. Every result goes through `answer`, which
 * posts it to the loop, so the caller's own call has returned before the event is raised.
 * Questions wait in `dialogs_`, and only the front one is shown.
 */
#include "platform/channel/DesktopChannel.h"

#include <fmt/format.h>

#include <utility>

#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace platform {

DesktopChannel::DesktopChannel(Stage& stage, std::string account) : stage_(stage), account_(std::move(account)) {}

void DesktopChannel::init(const Settings&) {
    answer({ChannelAnswer::kInit});
}

void DesktopChannel::login(bool, const std::string&) {
    // An empty account name is how a failed login comes about.
    isSignedIn_ = !account_.empty();
    answer({ChannelAnswer::kLogin, isSignedIn_ ? ChannelAnswer::kSuccess : ChannelAnswer::kFailed});
}

void DesktopChannel::logout() {
    isSignedIn_ = false;
    answer({ChannelAnswer::kLogout});
}

void DesktopChannel::showExitDialog() {
    ask({"Exit", "Leave the game?", "Leave", "Stay"}, {ChannelAnswer::kExit, ChannelAnswer::kLeaveApp},
        {ChannelAnswer::kExit, ChannelAnswer::kStayInApp});
}

void DesktopChannel::pay(const Payment& payment) {
    const std::string message =
        fmt::format("Pay {:.2f} for {}?\nThis is a trial: no money is taken.", payment.price, payment.roleName);
    // Role "r7" at wall time 5000 with the count at 3 gives "r7-5000-3". The count also rises for
    // payments that are then cancelled.
    const std::string orderId =
        fmt::format("{}-{:.0f}-{}", payment.roleId, Loop::current().wallTime(), ++ordersPlaced_);
    const ChannelAnswer placed{ChannelAnswer::kPay, ChannelAnswer::kSuccess, Value::map({{"orderId", orderId}})};
    const ChannelAnswer failed{ChannelAnswer::kPay, ChannelAnswer::kFailed};
    // The flag is used up by this payment even if the player cancels, in which case the answer is
    // `kPaymentLeft` all the same.
    ask({"Payment", message, "Pay", "Cancel"}, std::exchange(failsNextPayment_, false) ? failed : placed,
        {ChannelAnswer::kPay, ChannelAnswer::kPaymentLeft});
}

void DesktopChannel::answer(ChannelAnswer answer) {
    Loop::current().post(owned([this, answer = std::move(answer)] { dispatch(CHANNEL_CALLBACK, answer); }));
}

void DesktopChannel::ask(const ChannelDialog::Wording& wording, ChannelAnswer yes, ChannelAnswer no) {
    const auto dialog = make<ChannelDialog>(wording, Size{stage_.width(), stage_.height()});
    listen(*dialog, ChannelDialog::CHOSEN, [this, yes = std::move(yes), no = std::move(no)](bool agreed) {
        // The front dialog is the one on the stage, hence the one just answered. Its answer is
        // posted before the next question appears, which keeps answers in the order asked.
        dialogs_.front()->removeFromParent(true);
        dialogs_.pop_front();
        answer(agreed ? yes : no);
        showNextDialog();
    });
    dialogs_.push_back(dialog);
    // With another question still open this shows that one again, and the new one waits its turn.
    showNextDialog();
}

void DesktopChannel::showNextDialog() {
    if (!dialogs_.empty()) stage_.addChild(dialogs_.front());
}

}  // namespace platform
