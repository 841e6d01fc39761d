#pragma once

#include <string>
#include <string_view>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Value.h"

namespace platform {

/// What the channel reports: which operation, how it went, and what came of it.
struct ChannelAnswer {
    static constexpr std::string_view kInit = "InitSDK";
    static constexpr std::string_view kLogin = "Login";
    static constexpr std::string_view kLogout = "Logout";  ///< May come at any time after a login.
    static constexpr std::string_view kExit = "ExitSDK";
    static constexpr std::string_view kPay = "Pay";                      ///< On success, `data` holds the "orderId".
    static constexpr std::string_view kCurrencyTopup = "CurrencyTopup";  ///< Of the channel's own currency.

    static constexpr int kSuccess = 0;
    static constexpr int kFailed = -2;
    static constexpr int kNotInitialised = -10;
    static constexpr int kNotSignedIn = -11;
    static constexpr int kPaymentLeft = -500;
    static constexpr int kLoginClosed = -600;
    static constexpr int kWindowClosed = -701;
    static constexpr int kLeaveApp = -702;
    static constexpr int kStayInApp = -703;

    std::string_view type;
    int code = kSuccess;
    Value data;
};

inline constexpr EventType<ChannelAnswer> CHANNEL_CALLBACK{"channelCallback"};

/// The distribution channel's SDK: accounts, payment and the exit dialog. Each port implements it once. It answers
/// with `CHANNEL_CALLBACK`, never inside the call that asked.
class Channel : public EventDispatcher {
public:
    struct Settings {
        bool isDebug = false;
        int logLevel = 0;
        int gameId = 0;
        int developerId = 0;
        int serverId = 0;
        std::string serverName;
        bool offersOrderHistory = false;
        bool offersAccountSwitch = false;
    };

    struct Payment {
        bool allowsRepeat = false;
        double price = 0;
        int serverId = 0;
        std::string roleId;
        std::string roleName;
        std::string roleLevel;
        std::string reference;    ///< Handed back to the game server with the order.
        std::string callbackUrl;  ///< Where the channel tells the game server that the order is paid.
        std::string note;
    };

    /// The channel of this run: the one constructed last. Whoever starts the app keeps it alive.
    static Channel& current();

    Channel();
    ~Channel() override;

    virtual void setLogLevel(int level) = 0;
    virtual void setOrientation(int orientation) = 0;
    virtual void setLoginWindow(int style) = 0;
    virtual void init(const Settings& settings) = 0;
    /// The last call before the app ends.
    virtual void release() = 0;

    /// The channel's login window may also offer the game's own accounts, under a title.
    virtual void login(bool offersGameAccounts, const std::string& gameAccountsTitle) = 0;
    /// The secret ticket of the signed-in account, or the empty text.
    virtual std::string sid() const = 0;
    virtual void logout() = 0;

    virtual void createFloatButton() = 0;
    virtual void showFloatButton(double x, double y, bool visible) = 0;
    virtual void reportRole(const std::string& key, const std::string& json) = 0;
    virtual void showExitDialog() = 0;
    /// Every payment is answered, in the order asked.
    virtual void pay(const Payment& payment) = 0;

private:
    Channel* previous_;
};

}  // namespace platform
