/*
 * Parses the XML once, in the constructor, and flattens the groups into a single map, so that a
 * lookup needs the id but not the group.
 */
#include "platform/text/ItemTable.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <stdexcept>

namespace platform {

ItemTable::ItemTable(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::runtime_error(fmt::format("broken item table: {}", result.description()));

    for (const pugi::xml_node group : document.document_element().children()) {
        for (const pugi::xml_node element : group.children("item")) {
            Value::Map attributes;
            for (const auto attribute : element.attributes()) {
                attributes.emplace_back(attribute.name(), attribute.value());
            }
            // Leaves an existing entry alone, so of two items with the same id the first in
            // document order wins, even across groups.
            items_.try_emplace(element.attribute("id").value(), Value::map(std::move(attributes)));
        }
    }
}

const Value* ItemTable::item(std::string_view id) const {
    const auto found = items_.find(id);
    // The pointer leads into the table's own map and must not outlive it.
    return found == items_.end() ? nullptr : &found->second;
}

}  // namespace platform
