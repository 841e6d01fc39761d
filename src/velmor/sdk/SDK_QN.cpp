/*
 * Passes the game's requests to the channel and turns the channel's answers into events. reset
 * must run before init: it attaches the listener and stores the two ids that initChannel sends.
 * INIT goes out when the channel reports success, not when init returns. Until then
 * isInitSucceeded is false and an exit request is answered with CANCEL instead of the channel's
 * dialog.
 */
#include "velmor/sdk/SDK_QN.h"

#include "platform/channel/Channel.h"
#include "platform/loop/Loop.h"
#include "platform/value/Json.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {
namespace {

constexpr int kLogLevel = 2;
constexpr int kLandscape = 1;
constexpr int kChannelLoginWindow = 1;

}  // namespace

void SDK_QN::reset(const Value::List& sdkArg) {
    Channel& channel = Channel::current();
    listen(channel, CHANNEL_CALLBACK, &SDK_QN::onChannelAnswer);
    cpid_ = sdkArg.at(0).asInt();
    gameid_ = sdkArg.at(1).asInt();
    channel.setLogLevel(kLogLevel);
    channel.setOrientation(kLandscape);
    channel.setLoginWindow(kChannelLoginWindow);
}

void SDK_QN::init() {
    setUpDevice();
    initChannel();
}

void SDK_QN::exit() {
    if (isInitSucceeded) {
        Channel::current().showExitDialog();
    } else {
        dispatch(CANCEL);  // The Back key waits for an answer before it works again.
    }
}

void SDK_QN::setPlayerRoleObj(const Ref<model::RoleObj>& role) {
    // The base class stores the role first. The report below reads its fields, so the role must
    // not be null.
    SDK_ANDROID::setPlayerRoleObj(role);
    const Value report = Value::map({{"roleId", std::to_string(role->Rid)},
                                     {"roleName", role->Name},
                                     {"roleLevel", std::to_string(role->Level)},
                                     {"zoneId", role->Sever},
                                     {"zoneName", role->ServerName}});
    Channel::current().reportRole("loginGameRole", json::write(report));
}

void SDK_QN::initChannel() {
    Channel::current().init({.logLevel = kLogLevel,
                             .gameId = gameid_,
                             .developerId = cpid_,
                             .offersOrderHistory = true,
                             .offersAccountSwitch = true});
}

void SDK_QN::onChannelAnswer(const ChannelAnswer& answer) {
    if (answer.type == ChannelAnswer::kInit) onInitAnswer(answer.code);
    if (answer.type == ChannelAnswer::kExit) onExitAnswer(answer.code);
}

void SDK_QN::onInitAnswer(int code) {
    // Any code but success sends the init request again, so INIT is held back until the channel
    // succeeds.
    if (code != ChannelAnswer::kSuccess) return initChannel();
    isInitSucceeded = true;
    dispatch(INIT);
}

void SDK_QN::onExitAnswer(int code) {
    // Any code but kLeaveApp counts as staying. When the player does leave, the channel is
    // released before the loop is told to quit.
    if (code != ChannelAnswer::kLeaveApp) return dispatch(CANCEL);
    Channel::current().release();
    Loop::current().quit();
}

}  // namespace velmor
