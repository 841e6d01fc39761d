#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Call.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace devserver {

namespace Protocol_AMF = velmor::Protocol_AMF;

class Role;

/// The table of all that the server does. Each file of services/ adds its rows through one function:
///
///     void addTowerService(Services& services) {
///         services.method(Protocol_AMF::resetTower, resetTower);
///     }
class Services {
public:
    /// Returns the reply's data; none is sent as an empty map.
    using Method = std::function<Value(Call&)>;
    using Step = std::function<void(Call&)>;
    using Amendment = std::function<void(Call&, Value& data)>;
    using RoleSteps = std::vector<std::function<void(Role&)>>;
    using PacketHandler = std::function<void(Call&, velmor::GByteArray& body)>;
    using Resource = std::function<std::optional<std::string>(Call&, const std::string& path)>;

    void method(std::string_view name, Method handler);
    /// Runs before every method.
    void beforeEach(Step step) { beforeEach_.push_back(std::move(step)); }
    /// Adds to the reply of another service's method, as a feature adds its part to the role login's.
    void after(std::string_view name, Amendment amendment) { after_.emplace(name, std::move(amendment)); }
    /// Runs last for every method that succeeds.
    void afterEach(Amendment amendment) { afterEach_.push_back(std::move(amendment)); }

    /// Gives a role that has just been made (a player's, the veteran or a rival) what it starts with.
    void newRole(RoleSteps::value_type step) { newRole_->push_back(std::move(step)); }
    /// Those steps, later additions included.
    std::shared_ptr<const RoleSteps> newRoleSteps() const { return newRole_; }

    /// A socket message, from a role that has logged in on the socket. A refusal is answered with its result.
    void packet(int messageId, PacketHandler handler);
    /// Offers downloads that are not files of the assets folder. The first to return something wins.
    void resource(Resource provider) { resources_.push_back(std::move(provider)); }
    /// A control line that begins with `verb`. Its further words are the arguments, and the caller is the role that
    /// signed in last.
    void control(std::string_view verb, Step step);

private:
    friend class Backend;

    std::map<std::string, Method, std::less<>> methods_;
    std::vector<Step> beforeEach_;
    std::multimap<std::string, Amendment, std::less<>> after_;
    std::vector<Amendment> afterEach_;
    std::shared_ptr<RoleSteps> newRole_ = std::make_shared<RoleSteps>();
    std::map<int, PacketHandler> packets_;
    std::vector<Resource> resources_;
    std::map<std::string, Step, std::less<>> controls_;
};

/// Every service of the game (services/AllServices.cpp).
Services allServices();

}  // namespace devserver
