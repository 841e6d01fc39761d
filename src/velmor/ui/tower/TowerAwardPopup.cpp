/*
 * Lists the distinct drops of one tower level above a button that enters it. The drops handed to
 * the constructor are kept whole and thinned out only when the content is built. The button
 * announces the choice and takes the popup away; whether the player may enter is left to the
 * listener.
 */
#include "velmor/ui/tower/TowerAwardPopup.h"

#include <algorithm>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/DropRow.h"

namespace velmor::ui {
namespace {

constexpr int kTextDrops = 3455;
constexpr int kTextEnter = 3600;

std::vector<model::CountItem> withoutRepeats(const std::vector<model::CountItem>& drops) {
    std::vector<model::CountItem> distinct;
    for (const auto& drop : drops) {
        // Only card and item are compared. Of two entries that differ in anything else the first
        // one stays, and the order of first appearance is kept.
        const auto isSame = [&drop](const auto& other) { return other.card == drop.card && other.item == drop.item; };
        if (std::ranges::none_of(distinct, isSame)) distinct.push_back(drop);
    }
    return distinct;
}

}  // namespace

TowerAwardPopup::TowerAwardPopup(std::vector<model::CountItem> drops)
    : SimplePopup(350, 250, {.isBorderRemove = false}), drops_(std::move(drops)) {}

Ref<DisplayObject> TowerAwardPopup::createBackground() {
    return getScale9Image("border_18", {16, 18, 10, 10});
}

void TowerAwardPopup::initContent() {
    content().addChild(getLabel(captioned(kTextDrops), "g_font1045_l"), {.left = 10, .top = 10});
    content().addChild(make<DropRow>(), {.left = 10, .top = 40})->show(withoutRepeats(drops_));
    content().addChild(
        getButton(tr(kTextEnter), "enter_btn", owned(&TowerAwardPopup::enterLevel), ButtonTheme::buttonB),
        {.right = 5, .bottom = 10});
}

void TowerAwardPopup::enterLevel() {
    // Announced first, while the popup is still in place.
    bubble(ENTER);
    remove();
}

}  // namespace velmor::ui
