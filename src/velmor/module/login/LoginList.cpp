/*
 * Registers the ways of signing in by type, starts the chosen one and acts on its outcome. The one
 * started is remembered, so that a logout reaches the same one. Success passes the account on,
 * settles which servers to use and asks for the assets, unless maintenance keeps the account out;
 * an error ends in a warning.
 */
#include "velmor/module/login/LoginList.h"

#include "core/Manager.h"
#include "core/utils/ArrayUtil.h"
#include "service/IService.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/User.h"

namespace velmor::model {
namespace {

void useServers(const std::string& gateway, const std::string& resources) {
    // The gateway's address, the open connection and the resource address change together, so that
    // requests and pictures come from the same environment.
    Config::ROOT_URL = gateway;
    Manager::require(ManagerType::amf).connect(gateway);
    Config::RES_URL = resources;
}

void endBusyPopupOf(const Event& event) {
    if (event.targetAs<ILoginer>()->isShowLoading()) Notifier::send(NET_LOADING_REMOVE_VIEW);
}

}  // namespace

void LoginList::reset() {
    loginers_.clear();
}

void LoginList::removeAll() {
    // A test user's login may have switched the servers; the next account has to start from the
    // live ones.
    useServers(Config::LIVE_AMF_URL, Config::RES_LIVE_URL);
}

void LoginList::login(const std::string& type, const Value::List& args) {
    const Ref<ILoginer> loginer = getLoginer(type);
    // An unknown type changes nothing, so a logout still goes to the one used before.
    if (!loginer) return;
    current_ = loginer;
    loginer->login(args);
}

void LoginList::logout() {
    if (current_) current_->logout();
}

void LoginList::addLoginObj(const Value& entry, const Ref<ILoginer>& loginer) {
    if (entry.isNone()) return;
    const auto loginObj = make<LoginObj>();
    loginObj->id = entry["id"].asText();
    loginObj->name = entry["name"].asInt();
    loginObj->buttonType = entry["buttonType"].asText();
    loginObj->loginType = entry["loginType"].asText();
    // Only the text "0" turns this off.
    loginObj->defaultLogin = entry["defaultLogin"].asText() != "0";
    loginObj->loginArg = entry["loginArg"].items();
    loginObj->loginer = loginer;

    loginer->setId(loginObj->id);
    loginer->setLoginArg(loginObj->loginArg);
    // The id and arguments are set first, so that the loginer can already read them back during
    // its own reset.
    loginer->reset(loginObj->loginArg);
    entries_.push_back(loginObj);
    addLoginer(loginObj->loginType, loginer);
}

void LoginList::addLoginer(const std::string& type, const Ref<ILoginer>& loginer) {
    loginer->setType(type);
    loginers_[type] = loginer;
    // Both outcomes are heard from registration on, so `login` only has to start the attempt.
    listen(*loginer, ILoginer::LOGIN_COMPLETE, &LoginList::onLoginComplete);
    listen(*loginer, ILoginer::LOGIN_ERROR, &LoginList::onLoginError);
}

Ref<ILoginer> LoginList::getLoginer(const std::string& type) const {
    return lookUp(loginers_, type);
}

Ref<LoginObj> LoginList::getLoginObj(const std::string& type) const {
    return ArrayUtil::checkProperty(entries_, &LoginObj::loginType, type);
}

void LoginList::onLoginComplete(Event& event, const AccountLogin& account) {
    endBusyPopupOf(event);
    // Sent ahead of the checks below, so it goes out even for an account that maintenance then
    // turns away.
    send(INIT_USER_INFO, account);
    // The live resources are the starting point; the test branch below replaces them.
    Config::RES_URL = Config::RES_LIVE_URL;
    Config::LANDING = account.type;

    const StaticObj& settings = *proxy<StaticData>().staticObj();
    // Tested before the server's state, so a test account gets in during maintenance as well.
    if (ArrayUtil::contains(settings.testUser, account.id)) {
        useServers(Config::TEST_AMF_URL, Config::RES_TEST_URL);
        proxy<User>().userObj()->isTestUser = true;
    } else if (settings.serverState != 0 && !ArrayUtil::contains(settings.maintainUser, account.id)) {
        // Leaves before the assets are asked for. With a `serverState` of 1, an account listed in
        // `maintainUser` goes on to load them, while one in neither list gets only this message.
        return showAlert({AlertEvent::EXIT, settings.serverMessage});
    }
    send(LOAD_ASSETS);
}

void LoginList::onLoginError(Event& event, const std::string& text) {
    // The busy popup goes before the warning is shown, and only if this loginer put it up.
    endBusyPopupOf(event);
    showAlert({AlertEvent::WARNING_TIPS, text});
}

}  // namespace velmor::model
