#pragma once

#include "velmor/module/CountItem.h"

/// Readers of "id|count|id|count". A missing count is 0; an id without definition, such as a lone "0", is left out.
namespace velmor::model {

std::vector<CountItem> getCountedCards(std::string_view pairs, const Definitions& definitions);
std::vector<CountItem> getCountedItems(std::string_view pairs, const Definitions& definitions);

}  // namespace velmor::model
