/*
 * Loads a map from a JSON file once, then works in memory until it is flushed or cleared.
 */
#include "platform/storage/KeyValueStore.h"

#include <utility>

#include "platform/storage/Files.h"
#include "platform/value/Json.h"

namespace platform {

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)), data_(Value::map()) {
    const std::optional<Value> stored = json::tryParse(files::read(path_).value_or(""));
    // Valid JSON of another kind, such as a list, leaves the empty map.
    if (stored && stored->isMap()) data_ = *stored;
}

void KeyValueStore::flush() const {
    files::write(path_, json::write(data_));
}

void KeyValueStore::clear() {
    data_ = Value::map();
    files::removeAll(path_);
}

}  // namespace platform
