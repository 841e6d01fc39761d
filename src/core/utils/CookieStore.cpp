/*
 * Keeps named values in one key-value store on the device. Each lies under "cookie" and then
 * "key_" plus its name, as a record of the value, its creation time and its expiry. init opens the
 * store that the other operations share, and they throw without it. GetValue does not look at the
 * expiry, so a caller that cares asks testTimeOut first.
 */
#include "core/utils/CookieStore.h"

#include <optional>
#include <stdexcept>

#include "platform/device/Device.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace velmor {
namespace {

using platform::Loop;
using platform::Value;

constexpr std::string_view kEntries = "cookie";

std::optional<platform::KeyValueStore> openStore;

platform::KeyValueStore& store() {
    if (!openStore) throw std::logic_error("the cookie store is used before CookieStore::init");
    return *openStore;
}

std::string keyOf(std::string_view name) {
    return "key_" + std::string(name);
}

const Value& entryOf(std::string_view name) {
    return store().data()[kEntries][keyOf(name)];
}

/// On a full disk the error is logged, and the setting holds for this run.
void save() {
    Loop::current().guarded([] { store().flush(); });
}

}  // namespace

void CookieStore::init(std::string_view storeName) {
    Name = storeName;
    openStore.emplace(platform::files::join(platform::Device::current().storageFolder(), Name + ".json"));
}

bool CookieStore::contains(std::string_view name) {
    // The entry is a map around the value, so a name that was stored with a value of none still
    // counts.
    return !entryOf(name).isNone();
}

Value CookieStore::GetValue(std::string_view name) {
    return entryOf(name)["values"];
}

void CookieStore::put(std::string_view name, Value value, double expires) {
    const Value entry =
        Value::map({{"values", std::move(value)}, {"createTime", Loop::current().wallTime()}, {"expires", expires}});
    store().data().edit(kEntries).set(keyOf(name), entry);
    save();
}

void CookieStore::remove(std::string_view name) {
    if (!contains(name)) return;
    store().data().edit(kEntries).erase(keyOf(name));
    save();
}

bool CookieStore::testTimeOut(std::string_view name) {
    if (!contains(name)) return true;
    const Value& entry = entryOf(name);
    const double expires = entry["expires"].asNumber();
    // The expiry is in seconds and the clock in milliseconds: an expiry of 60 has run out once
    // more than 60000 have passed.
    return expires != 0 && Loop::current().wallTime() - entry["createTime"].asNumber() > expires * 1000;
}

void CookieStore::removeAll() {
    store().clear();
}

}  // namespace velmor
