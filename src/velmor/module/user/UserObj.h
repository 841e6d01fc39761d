#pragma once

#include "velmor/module/user/ResObj.h"

namespace velmor::model {

class RoleObj;

/// The account that is logged in.
class UserObj : public Record {
public:
    Observable<std::string> token{*this, "token"};       ///< A secret: never log or store it.
    Observable<Ref<RoleObj>> roleObj{*this, "roleObj"};  ///< Null until the role login.
    Observable<bool> isTestUser{*this, "isTestUser"};

    // The account's profile, which this channel does not supply.
    Observable<int> uid{*this, "uid"};
    Observable<int> rid{*this, "rid"};
    Observable<std::string> username{*this, "username"};
    Observable<std::string> nickname{*this, "nickname"};
    Observable<std::string> name{*this, "name"};
    Observable<Ref<ResObj>> head{*this, "head", make<ResObj>()};
    Observable<Ref<ResObj>> head100{*this, "head100", make<ResObj>()};
};

}  // namespace velmor::model
