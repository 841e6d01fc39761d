#pragma once

#include <string>
#include <string_view>

namespace velmor::model {

/// What the growth of a card of one quality is priced and judged by. A key that the quality lacks is empty.
struct GrowthKeys {
    int decompositionText = 0;
    std::string_view conversionSetting;
    std::string_view castingGoldCoef;
    std::string_view luckyCoef;
    std::string_view evolutionExpCoef;  ///< Of a card on no path; see `evolutionExpCoefFor`.

    static GrowthKeys of(int quality);
    /// For a definition's `Style`.
    std::string evolutionExpCoefFor(int style) const;
};

}  // namespace velmor::model
