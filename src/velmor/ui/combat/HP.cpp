/*
 * Fills a progress bar from a fighter and then follows its HP; the range is set from MaxHP once,
 * on construction.
 */
#include "velmor/ui/combat/HP.h"

#include "component/ComponentFactory.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::ui {

HP::HP(const Ref<model::CardObj>& fighter, double width) : GSpriteUI(width) {
    const auto bar = addChild(getProgressBar("progressBar_C", width));
    bar->setRange(0, fighter->MaxHP);
    bar->setValue(fighter->HP);
    watch(fighter->HP, [bar](int hp) { bar->setValue(hp); });
}

}  // namespace velmor::ui
