/*
 * Fetches a coefficient's row through `Config` and turns a missing one into a data fault.
 */
#include "velmor/module/staticData/RequireCoef.h"

#include "velmor/Config.h"

namespace velmor::model {

const CoefObj& requireCoef(std::string_view key) {
    const Ref<CoefObj> row = Config::getCoefConfig(key);
    if (!row) throw DataFault("coef.dat has no row " + std::string(key));
    return *row;
}

}  // namespace velmor::model
