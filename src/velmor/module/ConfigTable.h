#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/event/Observable.h"

/// The reader of the config tables: rows between CR LF, fields between commas, no header, no quoting, no trimming.
///
/// A record class declares its columns once, in order:
///
///     Table<CoefObj> CoefObj::table() { return {"CoefObj", {{"BaseId", &CoefObj::BaseId}, ...}}; }
namespace velmor::model {

/// Records in row order, and by their `BaseId`.
template <class Row>
using Rows = std::vector<Ref<Row>>;
template <class Row, class Key = int>
using Dict = std::map<Key, Ref<Row>, std::less<>>;

/// The record under that key, or null.
template <class Row, class Key, class Id>
Ref<Row> lookUp(const Dict<Row, Key>& dict, const Id& id) {
    const auto found = dict.find(id);
    return found == dict.end() ? nullptr : found->second;
}

/// A row that does not match its record's columns.
class DataFault : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

void readField(std::string_view text, int& field);
void readField(std::string_view text, double& field);
void readField(std::string_view text, std::string& field);
template <class T>
void readField(std::string_view text, Observable<T>& field) {
    T value{};
    readField(text, value);
    field = std::move(value);
}

template <class Row>
struct Column {
    /// `member` is a field, or a setter that takes an int, a double or a text.
    template <class Member, class Class>
    Column(std::string_view name, Member Class::*member)
        : name(name), read([member](Row& row, std::string_view text) { assign(row, member, text); }) {}

    std::string_view name;
    std::function<void(Row&, std::string_view)> read;

private:
    template <class Field, class Class>
    static void assign(Row& row, Field Class::*field, std::string_view text) {
        readField(text, row.*field);
    }
    template <class Argument, class Class>
    static void assign(Row& row, void (Class::*setter)(Argument), std::string_view text) {
        std::remove_cvref_t<Argument> value{};
        readField(text, value);
        (row.*setter)(std::move(value));
    }
};

template <class Row>
struct Table {
    std::string_view className;
    std::vector<Column<Row>> columns;
};

/// Runs of columns, one after another, for records that share some of their columns with others.
template <class Row>
std::vector<Column<Row>> joinColumns(std::initializer_list<std::vector<Column<Row>>> runs) {
    std::vector<Column<Row>> columns;
    for (const auto& run : runs) columns.insert(columns.end(), run.begin(), run.end());
    return columns;
}

/// What a reader does with a row that has the wrong number of fields.
enum class BadRow { Fault, Skip };

/// Hands over the fields of each row. A data fault ends the reading; the rows before it have been handed over.
void forEachRow(std::string_view text, std::string_view className, std::span<const std::string_view> columnNames,
                BadRow badRow, const std::function<void(std::span<const std::string_view>)>& takeFields);

/// Hands each record of the table to `take`, in row order.
template <class Row, class Take>
void createObjectListCallBack(std::string_view text, Take take, BadRow badRow = BadRow::Fault) {
    const Table<Row> table = Row::table();
    std::vector<std::string_view> names;
    for (const auto& column : table.columns) names.push_back(column.name);
    forEachRow(text, table.className, names, badRow, [&](std::span<const std::string_view> fields) {
        const Ref<Row> row = make<Row>();
        for (std::size_t i = 0; i < fields.size(); ++i) table.columns[i].read(*row, fields[i]);
        take(row);
    });
}

template <class Row>
Rows<Row> createObjectList(std::string_view text) {
    Rows<Row> rows;
    createObjectListCallBack<Row>(text, [&](const Ref<Row>& row) { rows.push_back(row); });
    return rows;
}

/// Of two rows with one `BaseId`, the later stays.
template <class Row, class Key = decltype(Row::BaseId)>
Dict<Row, Key> byBaseId(const Rows<Row>& rows) {
    Dict<Row, Key> dict;
    for (const auto& row : rows) dict[row->BaseId] = row;
    return dict;
}

}  // namespace velmor::model
