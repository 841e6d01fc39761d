/*
 * Registers the build's share methods under their type and forwards each share request to the
 * method of that type.
 */
#include "velmor/module/share/ShareList.h"

namespace velmor::model {

void ShareList::removeAll() {
    // Only passes the call on; the methods stay registered and can still be used.
    for (const auto& [type, sharer] : sharers_) sharer->removeAll();
}

void ShareList::addShareObj(const Value& entry, const Ref<ISharer>& sharer) {
    if (entry.isNone()) return;
    const auto shareObj = make<ShareObj>();
    shareObj->name = entry["name"].asText();
    shareObj->sharerType = entry["sharerType"].asText();
    shareObj->iconType = entry["iconType"].asText();
    shareObj->sharerArg = entry["sharerArg"].items();
    shareObj->sharer = sharer;

    sharer->reset(shareObj->sharerArg);
    // A repeated type replaces the earlier method here, while both entries stay in the list.
    sharers_[shareObj->sharerType] = sharer;
    entries_.push_back(shareObj);
    // Runs after `reset`, so a method cannot rely on its type while it is being reset.
    sharer->setType(shareObj->sharerType);
}

void ShareList::share(std::string_view type, const Value::List& args) {
    if (const auto sharer = lookUp(sharers_, type)) sharer->share(args);
}

}  // namespace velmor::model
