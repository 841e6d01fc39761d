#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hub.h"

namespace velmor {

class ILibrary;

/// The hub that says what the UI library gives back when a mediator goes. A mediator without a row frees nothing.
///
///     hub<ReleaseTable>().add(MediatorEvent::MallMediator, {.atlases = {"bg_5", "mall"}});
class ReleaseTable {
public:
    struct Row {
        std::vector<std::string> atlases;
        std::vector<std::string> sounds;
        /// The name of a model that exists only while the view does.
        std::string_view proxy;
    };

    void add(std::string_view mediator, Row row) {
        requireNewRow(rows_.emplace(mediator, std::move(row)).second, "release table", mediator);
    }
    /// An empty row for a mediator that has none.
    const Row& row(std::string_view mediator) const;

    /// Takes the mediator's atlases and sounds out of `library`, except those that the row of one of `staying`
    /// names too.
    void release(std::string_view mediator, const std::vector<std::string_view>& staying, ILibrary& library) const;

private:
    std::map<std::string_view, Row> rows_;
};

}  // namespace velmor
