#pragma once

#include "platform/value/Value.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/module/IModule.h"
#include "velmor/module/server/ServerObj.h"

namespace velmor::model {

class CoefObj;

/// The game servers, in the order in which the server screen lists them.
class Server : public IModule {
public:
    static constexpr std::string_view NAME = "Server";

    /// `data` holds `servers` and `roles`, each by id. `limits` gives the load that fills a server and the days for
    /// which it is new.
    void reset(const Value& data, const CoefObj& limits, double serverTime);
    void removeAll() override;

    /// The youngest first.
    const Rows<ServerObj>& recommendServerList() const { return recommended_; }
    /// The full ones first, the new ones last.
    const Rows<ServerObj>& generalServerList() const { return general_; }
    /// The recommended servers, then the others.
    const Rows<ServerObj>& serverList() const { return all_; }

    /// The server to suggest; null only when there are none.
    const Ref<ServerObj>& recommendServerObj() const { return suggested_; }
    /// Where the account played last; may be null.
    const Ref<ServerObj>& lastServerObj() const { return last_; }

    /// The server that the player chose.
    int loginServerID() const { return loginServerID_; }
    void setLoginServerID(int id) { loginServerID_ = id; }
    /// Empty for an unknown id.
    std::string getServerName(int id) const;

private:
    Ref<ServerObj> find(int id) const;
    ServerState stateOf(const ServerObj& server, const CoefObj& limits) const;
    void placeRoles(const Value& roles);
    Ref<ServerObj> firstChoice() const;

    Rows<ServerObj> recommended_;
    Rows<ServerObj> general_;
    Rows<ServerObj> all_;
    Ref<ServerObj> suggested_;
    Ref<ServerObj> last_;
    double serverTime_ = 0;
    int loginServerID_ = 0;
};

}  // namespace velmor::model
