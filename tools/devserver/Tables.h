#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace devserver {

using platform::Value;

/// One of the client's tables. A row is a map from column name to field; a field that reads as a number is one.
class Table {
public:
    Table(std::string_view text, const Value& columns);

    const Value::List& rows() const { return rows_; }
    /// The first row with that id in its first column, or none.
    const Value& find(const Value& id) const;

private:
    Value::List rows_;
    std::map<std::string, std::size_t> indexById_;
};

/// The tables of an assets folder, each read when it is first asked for.
class Tables {
public:
    explicit Tables(std::string assetsFolder) : folder_(std::move(assetsFolder)) {}

    /// `tables["card"]` is config/card.dat. Throws when there is no such table.
    const Table& operator[](std::string_view name) const;

    /// A game setting of config.dat and a row of coef.dat. Both throw for an unknown key.
    const Value& setting(std::string_view key) const;
    const Value& coef(std::string_view key) const;

private:
    const Value& requireRow(std::string_view table, std::string_view key) const;

    std::string folder_;
    mutable std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace devserver
