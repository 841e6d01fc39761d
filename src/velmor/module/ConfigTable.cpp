/*
 * Splits table text into rows and fields, checks each row's field count and hands the fields on,
 * with the conversions for single fields.
 */
#include "velmor/module/ConfigTable.h"

#include <fmt/format.h>

#include "platform/value/Number.h"

namespace velmor::model {
namespace {

// Yields at least one piece, and keeps empty ones: "a,,b" gives "a", "" and "b". The pieces are
// views into `text`, which must outlive them.
void splitInto(std::vector<std::string_view>& pieces, std::string_view text, std::string_view separator) {
    pieces.clear();
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
}

DataFault fieldCountFault(std::string_view className) {
    return DataFault(fmt::format("[class {}] 无法解析数据，配置表字段长度不一样", className));
}

}  // namespace

void readField(std::string_view text, int& field) {
    field = parseInt(text);
}

void readField(std::string_view text, double& field) {
    field = parseNumber(text);
}

void readField(std::string_view text, std::string& field) {
    field = text;
}

void forEachRow(std::string_view text, std::string_view className, std::span<const std::string_view> columnNames,
                BadRow badRow, const std::function<void(std::span<const std::string_view>)>& takeFields) {
    std::vector<std::string_view> rows;
    // Reused for each row, so `takeFields` must not keep the span after it returns.
    std::vector<std::string_view> fields;
    // A CR LF at the end of the text makes one more, empty row, which goes through the same field
    // count check.
    splitInto(rows, text, "\r\n");
    for (const auto row : rows) {
        splitInto(fields, row, ",");
        if (fields.size() == columnNames.size()) {
            takeFields(fields);
        } else if (badRow == BadRow::Fault) {
            throw fieldCountFault(className);
        }
    }
}

}  // namespace velmor::model
