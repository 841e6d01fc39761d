#pragma once

#include <string>

#include "platform/value/Value.h"

namespace platform {

/// A map of values that keep their types from one run to the next, held in one JSON file.
class KeyValueStore {
public:
    /// Reads the store at `path`; a missing or damaged file reads as empty.
    explicit KeyValueStore(std::string path);

    /// Always a map. Changes reach the file with the next `flush`.
    Value& data() { return data_; }
    const Value& data() const { return data_; }

    /// Replaces the file atomically. Throws `files::Error` when it cannot be written.
    void flush() const;

    /// Empties the store and removes its file.
    void clear();

private:
    std::string path_;
    Value data_;
};

}  // namespace platform
