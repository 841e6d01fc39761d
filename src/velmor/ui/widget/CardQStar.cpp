/*
 * Builds a star with a number over it, once and for good, from a definition that must not be null.
 * Colour 3 with 2 stars gives "card_star_3" under "number_white_2".
 */
#include "velmor/ui/widget/CardQStar.h"

#include "component/ComponentFactory.h"
#include "velmor/module/card/ConfigCardObj.h"

namespace velmor::ui {

CardQStar::CardQStar(const Ref<model::ConfigCardObj>& definition) : AnchorBox(0, 0, VAlign::Middle, HAlign::Center) {
    addChild(getImage("card_star_" + std::to_string(definition->QualityColor)), kCentered);
    addChild(getImage("number_white_" + std::to_string(definition->QualityCurrStar)), kCentered);
}

}  // namespace velmor::ui
