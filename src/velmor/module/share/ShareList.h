#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/IModule.h"
#include "velmor/module/share/ISharer.h"
#include "velmor/module/share/ShareObj.h"

namespace velmor::model {

/// The share methods.
class ShareList : public IModule {
public:
    static constexpr std::string_view NAME = "Share";

    void removeAll() override;

    /// Takes an entry of the build's list, with a new method of the class that it names.
    void addShareObj(const Value& entry, const Ref<ISharer>& sharer);
    const Rows<ShareObj>& getShareObjList() const { return entries_; }

    /// A type without a method does nothing.
    void share(std::string_view type, const Value::List& args);

private:
    Dict<ISharer, std::string> sharers_;
    Rows<ShareObj> entries_;
};

}  // namespace velmor::model
