/*
 * Keeps, for each mediator, the names it gives back, and removes them from a library unless a
 * staying mediator lists them too.
 */
#include "velmor/library/ReleaseTable.h"

#include "core/resource/ILibrary.h"

namespace velmor {
namespace {

void strikeOut(std::vector<std::string>& names, const std::vector<std::string>& kept) {
    for (const std::string& name : kept) std::erase(names, name);
}

}  // namespace

const ReleaseTable::Row& ReleaseTable::row(std::string_view mediator) const {
    static const Row none;
    const auto found = rows_.find(mediator);
    return found == rows_.end() ? none : found->second;
}

void ReleaseTable::release(std::string_view mediator, const std::vector<std::string_view>& staying,
                           ILibrary& library) const {
    // A copy, because names are struck out of it and the table must stay whole. If the row holds
    // "a" and "b" and a staying one holds "b", only "a" is removed.
    Row freed = row(mediator);
    for (const std::string_view other : staying) {
        strikeOut(freed.atlases, row(other).atlases);
        strikeOut(freed.sounds, row(other).sounds);
    }
    for (const std::string& atlas : freed.atlases) library.removeTextureAtlas(atlas);
    for (const std::string& sound : freed.sounds) library.removeSound(sound);
}

}  // namespace velmor
