#pragma once

#include <map>
#include <string>

#include "Source.h"

namespace pack {

class Tables;

/// The text table: every feature's wording by text id.
class Texts {
public:
    void read(const SourceFile& file, const Tables* tables = nullptr);
    /// Another wording for an id that has one is a fault.
    void define(const std::string& id, const std::string& wording, const Place& place);
    bool has(const std::string& id) const;

    /// The contents of language.dat.
    std::string dat() const;

private:
    struct Entry {
        std::string wording;
        Place place;
    };
    std::map<double, Entry> entries_;
};

}  // namespace pack
