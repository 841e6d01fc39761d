#pragma once

#include "platform/mvc/Notifier.h"
#include "velmor/module/login/ILoginer.h"

namespace velmor {

/// The base of the login methods.
class Loginer : public model::ILoginer, protected Notifier {
public:
    void reset(const Value::List&) override {}
    void login(const Value::List&) override {}
    /// Clears the game and opens the login route.
    void logout() override;

    const std::string& type() const override { return type_; }
    void setType(std::string type) override { type_ = std::move(type); }
    const Value::List& loginArg() const override { return loginArg_; }
    void setLoginArg(Value::List loginArg) override { loginArg_ = std::move(loginArg); }

private:
    std::string type_;
    Value::List loginArg_;
};

}  // namespace velmor
