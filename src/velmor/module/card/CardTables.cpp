/*
 * Fetches the settings, coefficients and ranks that card formulas cannot do without, so that a gap
 * in the data stops the calculation instead of passing as zero.
 */
#include "velmor/module/card/CardTables.h"

#include <fmt/format.h>

#include "velmor/module/staticData/ConfigObj.h"

namespace velmor::model {
namespace {

// The fault names both table and key. The returned reference points into the table's own row.
template <class Row, class Key, class Id>
const Row& requireRow(const Dict<Row, Key>& rows, const Id& id, std::string_view table) {
    const auto found = rows.find(id);
    if (found == rows.end()) throw DataFault(fmt::format("{} has no row \"{}\"", table, id));
    return *found->second;
}

}  // namespace

int CardTables::setting(std::string_view key) const {
    return requireRow(settings, key, "config.dat").Value;
}

const CoefObj& CardTables::coef(std::string_view key) const {
    return requireRow(coefs, key, "coef.dat");
}

const RankHonourObj& CardTables::rank(int id) const {
    return requireRow(ranks, id, "rankhonour.dat");
}

}  // namespace velmor::model
