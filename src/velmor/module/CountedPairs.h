#pragma once

#include "velmor/module/CountItem.h"

/// Readers of "id|count|id|count". A missing count is 0.
namespace velmor::model {

struct IdAndCount {
    int id;
    int count;
};

/// There is always a first pair.
std::vector<IdAndCount> readPairs(std::string_view pairs);

/// An id without definition, such as a lone "0", is left out.
std::vector<CountItem> getCountedCards(std::string_view pairs, const Definitions& definitions);
std::vector<CountItem> getCountedItems(std::string_view pairs, const Definitions& definitions);

}  // namespace velmor::model
