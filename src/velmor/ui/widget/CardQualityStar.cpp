/*
 * Rebuilds a row of star images from a definition each time one is set, and leaves the row empty
 * for null.
 */
#include "velmor/ui/widget/CardQualityStar.h"

#include "component/ComponentFactory.h"
#include "velmor/module/card/ConfigCardObj.h"

namespace velmor::ui {

CardQualityStar::CardQualityStar(const Ref<model::ConfigCardObj>& definition, bool isShowEmpty, double gap, double w,
                                 double h)
    : HBox(gap, w, h), isShowEmpty_(isShowEmpty) {
    setCardObj(definition);
}

void CardQualityStar::setCardObj(const Ref<model::ConfigCardObj>& definition) {
    removeChildAll();
    if (!definition) return;
    addStars(definition->QualityCurrStar, definition->QualityColor);
    // With 3 of 5 stars in colour 4, three level 4 images are followed by two of level 0. A
    // difference of zero or less adds none.
    if (isShowEmpty_) addStars(definition->QualityTotalStar - definition->QualityCurrStar, 0);
}

void CardQualityStar::addStars(int count, int grade) {
    for (int i = 0; i < count; ++i) addChild(getImage("card_quality_level_" + std::to_string(grade)));
}

}  // namespace velmor::ui
