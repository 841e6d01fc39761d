/*
 * Reads tables from comma-separated sources, checks the references between them, and writes them
 * out as data lines and a list of columns. The constructor reads each file as a share, and `merge`
 * joins the shares with the same stem into one table. On the way a row is expanded by its rules,
 * put in column order, interpolated, and stripped of its quoted words, which go to the `Texts`
 * passed in. `checkReferences` works on the finished tables, since a row may point to a table that
 * is built later.
 */
#include "Tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "Expression.h"
#include "Rules.h"
#include "Texts.h"

namespace pack {
namespace {

/// The tables that a reward string's first part stands for.
const std::map<std::string, std::string> kRewardTables = {{"0", "card"}, {"1", "item"}, {"2", "equipment"}};
// Stands in for a comma inside a field, because `dat` joins fields with plain commas and has no
// quoting.
constexpr std::string_view kFullWidthComma = "\uff0c";
// As the kind of the first column, this lets ids repeat; as the kind of any column, it turns the
// reference check off.
constexpr std::string_view kRepeatableId = "any";

/// One file's share of a table.
struct Share {
    // The first line is the header, from which `columns` is read; the rows start at the second.
    std::vector<Line> lines;
    std::vector<Column> columns;
};

/// Reads `~Name:kind[;]=default`.
Column readColumn(std::string_view text) {
    Column column;
    column.isHidden = text.starts_with('~');
    if (column.isHidden) text.remove_prefix(1);
    const auto cutAt = [&](char sign) {
        const size_t found = text.find(sign);
        const std::string tail(found == text.npos ? "" : trim(text.substr(found + 1)));
        text = trim(text.substr(0, found));
        return tail;
    };
    // The signs are cut in the reverse of their written order, so that a default may itself hold
    // `[` or `:`. `~Drops:reward[;2]=0` gives the default 0, the separator `;`, the stride 2, the
    // kind `reward` and the name `Drops`, hidden. An empty `[]` means the separator `|`.
    column.fallback = cutAt('=');
    if (const std::string list = cutAt('['); !list.empty()) {
        column.separator = list == "]" ? '|' : list.front();
        // The stride is at least 1, without which the loop in `checkReferences` would not advance.
        if (list.size() > 2)
            column.stride = static_cast<size_t>(std::max(1.0, toNumber(list.substr(1, list.size() - 2))));
    }
    column.kind = cutAt(':');
    column.name = text;
    // Adding an equals sign lets `readSetting` test the name, so that each column can also be
    // filled as `name=value` in a row.
    if (readSetting(column.name + "=").key.empty()) throw Fault("'" + column.name + "' is not a column name");
    return column;
}

Share readShare(const SourceFile& file) {
    Share share{file.lines(), {}};
    if (share.lines.empty()) throw SourceError({file.path, 1}, "a table starts with its header");
    at(share.lines[0].place, [&] {
        for (const std::string& text : splitOutside(share.lines[0].text, ','))
            share.columns.push_back(readColumn(text));
    });
    return share;
}

size_t columnIndex(const Table& table, const std::string& name) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i].name == name) return i;
    }
    throw Fault("the table has no column '" + name + "'");
}

/// The row's fields as written, in the table's column order and with the defaults filled in.
std::vector<std::string> arrangeFields(const Table& table, const Share& share, std::string_view text) {
    std::vector<std::string> fields(table.columns.size());
    size_t position = 0;
    // A field with a column's name does not move the position. With the columns id, name and
    // price, `7, price=9, Sword` puts 7 in id, 9 in price and Sword in name.
    for (const std::string& piece : splitOutside(text, ',')) {
        const Setting setting = readSetting(piece);
        if (setting.key.empty() && position == share.columns.size()) throw Fault("more fields than columns");
        fields[columnIndex(table, setting.key.empty() ? share.columns[position++].name : setting.key)] = setting.value;
    }
    // The share's own defaults come first, then the table's, which also fill columns that the
    // share leaves out. A field written empty counts as missing.
    for (const Column& column : share.columns) {
        std::string& field = fields[columnIndex(table, column.name)];
        if (field.empty()) field = column.fallback;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty()) fields[i] = table.columns[i].fallback;
    }
    return fields;
}

std::string finishField(const std::string& field, const Column& column, const Place& place, Texts& texts) {
    // In a text column `greet "Hello"` defines the text `greet` as Hello, and the field becomes
    // `greet`. Without a double quote the field is kept as a reference. Backticks, which hide
    // commas from the splitting, are taken off here.
    const size_t quote = field.find('"');
    if (column.kind != "text" || quote == field.npos) return replaceAll(unquote(field, '`'), ",", kFullWidthComma);
    std::string id(trim(std::string_view(field).substr(0, quote)));
    texts.define(id, unquote(field.substr(quote)), place);
    return id;
}

void addRow(Table& table, Row row) {
    // `ids` keeps the place of the first row with an id, also where repeats are allowed.
    const auto [earlier, isNew] = table.ids.try_emplace(row.fields[0], row.place);
    if (!isNew && table.columns[0].kind != kRepeatableId) {
        throw Fault("id " + row.fields[0] + " is already used at " + earlier->second.text());
    }
    table.rows.push_back(std::move(row));
}

void addRows(Table& table, const Share& share, Texts& texts) {
    // Looks each column up once just for the fault, so that an unknown name is reported at the
    // header and not at a row.
    at(share.lines[0].place, [&] {
        for (const Column& column : share.columns) columnIndex(table, column.name);
    });
    for (auto line = share.lines.begin() + 1; line != share.lines.end(); ++line) {
        // No tables are passed, so a row cannot loop over another table, which may not be built
        // yet.
        forEachTurn(*line, Scope(), nullptr, [&](const Turn& turn) {
            Row row{line->place, arrangeFields(table, share, turn.text)};
            for (size_t i = 0; i < row.fields.size(); ++i) {
                // Interpolation follows the splitting, so a comma that an expression yields cannot
                // start a new field. Defaults are already filled in and may hold expressions too.
                row.fields[i] = finishField(interpolate(row.fields[i], turn.scope), table.columns[i], row.place, texts);
            }
            addRow(table, std::move(row));
        });
    }
}

Table merge(std::vector<Share>& shares, Texts& texts) {
    // The share with the most columns, or on a tie the longest header, sets the table's column
    // order, kinds and defaults. Other shares may name fewer columns, but no new ones.
    const auto fullness = [](const Share& share) {
        return std::pair(share.columns.size(), share.lines[0].text.size());
    };
    const auto owner = std::ranges::max_element(shares, {}, fullness);
    // Moves the owner to the front and keeps the others in order, so its rows come first.
    std::rotate(shares.begin(), owner, owner + 1);
    Table table{shares[0].columns, {}, {}};
    for (const Share& share : shares) addRows(table, share, texts);
    if (table.rows.empty()) throw SourceError(shares[0].lines[0].place, "the table has no rows");
    return table;
}

}  // namespace

std::string Table::dat() const {
    std::vector<std::string> lines;
    for (const Row& row : rows) {
        std::vector<std::string_view> shown;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].isHidden) shown.push_back(row.fields[i]);
        }
        lines.push_back(fmt::format("{}", fmt::join(shown, ",")));
    }
    // Line breaks stand between rows, with none after the last.
    return fmt::format("{}", fmt::join(lines, "\r\n"));
}

Tables::Tables(const std::vector<SourceFile>& files, Texts& texts) {
    std::map<std::string, std::vector<Share>> shares;
    // Folders play no part in the grouping: files of the same stem in different folders feed one
    // table.
    for (const SourceFile& file : files) shares[file.stem()].push_back(readShare(file));
    for (auto& [name, parts] : shares) tables_[name] = merge(parts, texts);
}

void Tables::checkReferences(const Texts& texts) const {
    // Faults are gathered so that one run reports them all. Each has its own place already, hence
    // the error made without one.
    std::vector<std::string> faults;
    const auto check = [&](const Column& column, const std::string& field, const Place& place) {
        const std::vector<std::string> parts = split(field, column.separator);
        // With the separator `;` and a stride of 2, `5;10;6;20` has 5 and 6 checked, while 10 and
        // 20 are passed over.
        for (size_t i = 0; i < parts.size(); i += column.stride) {
            const std::string& reference = parts[i];
            if (resolves(column.kind, reference, texts)) continue;
            faults.push_back(
                fmt::format("{}: {}: there is no {} {}", place.text(), column.name, column.kind, reference));
        }
    };
    for (const auto& [name, table] : tables_) {
        for (const Row& row : table.rows) {
            for (size_t i = 0; i < row.fields.size(); ++i) check(table.columns[i], row.fields[i], row.place);
        }
    }
    if (!faults.empty()) throw SourceError(fmt::format("{}", fmt::join(faults, "\n")));
}

bool Tables::resolves(const std::string& kind, const std::string& reference, const Texts& texts) const {
    // An empty field and "0" mean that there is no reference.
    if (kind.empty() || kind == kRepeatableId || reference.empty() || reference == "0") return true;
    if (kind == "text") return texts.has(reference);
    if (kind == "reward") {
        // `1|204|3` needs the id 204 in the table `item` and a number at the end.
        const std::vector<std::string> parts = split(reference, '|');
        return parts.size() == 3 && kRewardTables.contains(parts[0]) && parseNumber(parts[2]) &&
               resolves(kRewardTables.at(parts[0]), parts[1], texts);
    }
    // Any other kind must name a table; if there is none, the reference fails.
    const Table* table = find(kind);
    return table && table->ids.contains(reference);
}

const Table* Tables::find(const std::string& name) const {
    const auto found = tables_.find(name);
    return found == tables_.end() ? nullptr : &found->second;
}

std::string Tables::columnsJson() const {
    std::vector<std::string> entries;
    for (const auto& [name, table] : tables_) {
        std::vector<std::string_view> names;
        for (const Column& column : table.columns) {
            // Hidden columns are left out as in `dat`, so the names line up with the fields there.
            if (!column.isHidden) names.push_back(column.name);
        }
        entries.push_back(fmt::format(R"(  "{}": ["{}"])", name, fmt::join(names, R"(", ")")));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

}  // namespace pack
