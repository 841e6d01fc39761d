#pragma once

#include <string_view>

#include "velmor/module/staticData/CoefObj.h"

namespace velmor::model {

/// The row of a coefficient that the caller cannot do without. Throws a data fault when coef.dat lacks it.
const CoefObj& requireCoef(std::string_view key);

}  // namespace velmor::model
