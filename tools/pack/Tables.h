#pragma once

#include <map>
#include <string>
#include <vector>

#include "Source.h"

namespace pack {

class Texts;

struct Column {
    std::string name;
    /// What a field refers to: "text", "reward", a table's name, or nothing.
    std::string kind;
    /// The sign between the references of a list; 0 when a field is a single one.
    char separator = 0;
    /// In a list of groups, their length: only the first of each group is a reference.
    size_t stride = 1;
    std::string fallback;
    /// Kept for the art, and left out of the .dat file.
    bool isHidden = false;
};

struct Row {
    Place place;
    std::vector<std::string> fields;
};

struct Table {
    std::vector<Column> columns;
    std::vector<Row> rows;
    std::map<std::string, Place> ids;

    std::string dat() const;
};

/// Every configuration table, merged from the features' files.
class Tables {
public:
    /// Wording that stands in the rows goes to `texts`.
    Tables(const std::vector<SourceFile>& files, Texts& texts);

    /// Throws one error that lists every broken reference.
    void checkReferences(const Texts& texts) const;

    const Table* find(const std::string& name) const;
    const std::map<std::string, Table>& all() const { return tables_; }
    std::string columnsJson() const;

private:
    bool resolves(const std::string& kind, const std::string& reference, const Texts& texts) const;

    std::map<std::string, Table> tables_;
};

}  // namespace pack
