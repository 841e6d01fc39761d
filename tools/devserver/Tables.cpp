/*
 * Reads the client's comma-separated tables on demand and finds their rows by id. The first use of
 * a table reads its .dat file and its column names from columns.json, and the result is kept for
 * later lookups. Settings and coefficients take the same path, but a missing row throws there,
 * where find returns a none value.
 */
#include "devserver/Tables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/storage/Files.h"
#include "platform/value/Json.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

std::string readRequired(const std::string& path) {
    auto text = platform::files::read(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", path));
    return std::move(*text);
}

/// Only a number that prints as its field does, so that "007" and "" stay texts.
Value readField(const std::string& field) {
    const double number = platform::parseNumber(field);
    return platform::numberText(number) == field ? Value(number) : Value(field);
}

}  // namespace

Table::Table(std::string_view text, const Value& columns) {
    if (text.empty()) return;
    for (const std::string& line : platform::split(text, "\r\n")) {
        const std::vector<std::string> fields = platform::split(line, ",");
        Value::Map row;
        for (int i = 0; i < std::ssize(fields); ++i) row.emplace_back(columns[i].asText(), readField(fields[i]));
        // The index is taken before the row is added, and emplace keeps the first row when an id
        // repeats.
        indexById_.emplace(fields.front(), rows_.size());
        rows_.push_back(Value::map(std::move(row)));
    }
}

const Value& Table::find(const Value& id) const {
    static const Value none;
    // By text, so that the number 7 finds the row whose first field is "7".
    const auto found = indexById_.find(id.asText());
    return found == indexById_.end() ? none : rows_[found->second];
}

const Table& Tables::operator[](std::string_view name) const {
    if (const auto found = tables_.find(name); found != tables_.end()) return found->second;
    const std::string text = readRequired(fmt::format("{}/config/{}.dat", folder_, name));
    const Value columns = platform::json::parse(readRequired(folder_ + "/../columns.json"));
    // A map's nodes stay in place, so references to tables handed out earlier survive later loads.
    return tables_.emplace(name, Table(text, columns[name])).first->second;
}

const Value& Tables::setting(std::string_view key) const {
    return requireRow("config", key)["Value"];
}

const Value& Tables::coef(std::string_view key) const {
    return requireRow("coef", key);
}

const Value& Tables::requireRow(std::string_view table, std::string_view key) const {
    const Value& row = (*this)[table].find(key);
    if (row.isNone()) throw std::runtime_error(fmt::format("{}.dat has no row {}", table, key));
    return row;
}

}  // namespace devserver
