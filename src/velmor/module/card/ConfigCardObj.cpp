#include "velmor/module/card/ConfigCardObj.h"

#include <algorithm>

#include "velmor/module/card/CardConfig.h"

namespace velmor::model {

void ConfigCardObj::setQuality(int quality) {
    Quality = quality;
    QualityColor = CardConfig::entry(CardConfig::gradeConfig, std::max(quality, 0));
    QualityCurrStar = CardConfig::entry(CardConfig::qualityConfig, quality);
    QualityTotalStar = CardConfig::entry(CardConfig::qualityColorConfig, QualityColor);
}

CardKind ConfigCardObj::getType() const {
    if (Type == 0 && Flags == 1) return kRoleCard;
    if (Type == 1 && Flags == 2) return kHeroCard;
    if (Type == 1 && Flags == 3) return kChampionCard;
    if (Type == 3 && Flags == 0) return kFodderCard;
    if (Type == 4 && Flags == 0) return kTreasureCard;
    return kOtherCard;
}

SoulPath ConfigCardObj::getStyle() const {
    if (Style == 0) return kNoPath;
    if (Style >= 1 && Style <= 4) return kPathT;
    if (Style == 11 || Style == 12) return kPathS;
    return kOtherPath;
}

}  // namespace velmor::model
