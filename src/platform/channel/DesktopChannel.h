#pragma once

#include <deque>
#include <string>

#include "platform/channel/Channel.h"
#include "platform/channel/ChannelDialog.h"

namespace platform {

class Stage;

/// The channel of a desktop run. It signs in one account, whose name is its ticket, asks about leaving and paying in
/// small dialogs over the game, and moves no money.
class DesktopChannel : public Channel {
public:
    DesktopChannel(Stage& stage, std::string account);

    void setLogLevel(int) override {}
    void setOrientation(int) override {}
    void setLoginWindow(int) override {}
    void init(const Settings& settings) override;
    void release() override {}

    void login(bool offersGameAccounts, const std::string& gameAccountsTitle) override;
    std::string sid() const override { return isSignedIn_ ? account_ : std::string(); }
    void logout() override;

    void createFloatButton() override {}
    void showFloatButton(double, double, bool) override {}
    void reportRole(const std::string&, const std::string&) override {}
    void showExitDialog() override;
    void pay(const Payment& payment) override;

    /// The account of the next login.
    void setAccount(std::string account) { account_ = std::move(account); }
    /// The next payment fails if the player agrees to it, as one without funds would.
    void failNextPayment() { failsNextPayment_ = true; }

private:
    void answer(ChannelAnswer answer);
    void ask(const ChannelDialog::Wording& wording, ChannelAnswer yes, ChannelAnswer no);
    void showNextDialog();

    Stage& stage_;
    std::string account_;
    bool isSignedIn_ = false;
    bool failsNextPayment_ = false;
    int ordersPlaced_ = 0;
    std::deque<Ref<ChannelDialog>> dialogs_;  // the first is showing; the others wait their turn
};

}  // namespace platform
