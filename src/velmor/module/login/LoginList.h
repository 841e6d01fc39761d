#pragma once

#include <map>
#include <string>
#include <vector>

#include "velmor/module/IModule.h"
#include "velmor/module/login/ILoginer.h"
#include "velmor/module/login/LoginObj.h"

namespace velmor::model {

/// The login methods. When one has signed an account in, this leads it through the test-account and maintenance gates
/// to the asset update.
class LoginList : public IModule {
public:
    static constexpr std::string_view NAME = "Login";

    /// Forgets the methods; their entries stay.
    void reset();
    /// Goes back to the live servers.
    void removeAll() override;

    /// A type without a method does nothing.
    void login(const std::string& type, const Value::List& args);
    void logout();

    /// Takes an entry of the build's list, with a new method of the class that it names.
    void addLoginObj(const Value& entry, const Ref<ILoginer>& loginer);
    void addLoginer(const std::string& type, const Ref<ILoginer>& loginer);

    Ref<ILoginer> getLoginer(const std::string& type) const;
    const std::vector<Ref<LoginObj>>& getLoginObjList() const { return entries_; }
    Ref<LoginObj> getLoginObj(const std::string& type) const;
    /// The method started last, or null.
    const Ref<ILoginer>& currLoginer() const { return current_; }

private:
    void onLoginComplete(Event& event, const AccountLogin& account);
    void onLoginError(Event& event, const std::string& text);

    std::map<std::string, Ref<ILoginer>, std::less<>> loginers_;
    std::vector<Ref<LoginObj>> entries_;
    Ref<ILoginer> current_;
};

}  // namespace velmor::model
