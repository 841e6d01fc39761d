/*
 * Logs in through the platform channel and then asks the web service for the user behind the
 * channel's sid. `login` only puts the request to the channel; the answer reaches the listener
 * that `reset` installs, so `reset` has to come first. `sid_` links the steps: it is sent with the
 * web request and handed on as the token.
 */
#include "velmor/login/Login_QN.h"

#include "platform/channel/Channel.h"
#include "velmor/events/NetEvent.h"
#include "velmor/sdk/SDK.h"

namespace velmor {
namespace {

constexpr char kChannelName[] = "QN";
constexpr double kFloatButtonInset = 5;

constexpr char kNotInitialised[] = "尚未成功初始化，不能登录。";
constexpr char kLoginFailed[] = "登录失败";
constexpr char kAccountUnknown[] = "登录失败,请重新登陆";

}  // namespace

void Login_QN::reset(const Value::List&) {
    listen(Channel::current(), CHANNEL_CALLBACK, &Login_QN::onChannelAnswer);
}

void Login_QN::login(const Value::List&) {
    sid_.clear();
    if (!SDK::isInitSucceeded) return dispatch(LOGIN_ERROR, kNotInitialised);
    Channel::current().login(false, "");
}

void Login_QN::logout() {
    Channel::current().logout();
}

void Login_QN::onChannelAnswer(const ChannelAnswer& answer) {
    if (answer.type == ChannelAnswer::kLogin) onLoginAnswer(answer.code);
    // The base method is named outright, since this class's own `logout` would ask the channel to
    // log out again.
    if (answer.type == ChannelAnswer::kLogout) Loginer::logout();
}

void Login_QN::onLoginAnswer(int code) {
    // A closed login raises neither an error nor a completion.
    if (code == ChannelAnswer::kLoginClosed) return;
    if (code != ChannelAnswer::kSuccess) return dispatch(LOGIN_ERROR, kLoginFailed);

    Channel& channel = Channel::current();
    sid_ = channel.sid();
    channel.createFloatButton();
    channel.showFloatButton(kFloatButtonInset, kFloatButtonInset, true);
    send(WEB_REQUEST, {.protocol = Protocol_AMF::getUserInfo,
                       .data = {sid_, kChannelName},
                       .callback = owned(&Login_QN::onUserInfo),
                       .isLoading = true});
}

void Login_QN::onUserInfo(const Reply* reply) {
    // No reply and a reply without data count as the same failure.
    if (!reply || reply->data.isNone()) return dispatch(LOGIN_ERROR, kAccountUnknown);
    dispatch(LOGIN_COMPLETE, {.type = type(), .token = sid_, .id = reply->data["Id"]});
}

}  // namespace velmor
