/*
 * Small stateless helpers that the views of a fight share: they build pictures and buttons, ask
 * for sounds and make the callback that removes a finished view.
 */
#include "velmor/ui/combat/CombatParts.h"

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/sound/SoundEvent.h"
#include "core/text/Langage.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/CountItem.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/widget/Thumb.h"

namespace velmor::ui {

// Callers must expect null. A card goes before an item if both are set, and the border follows the
// quality: 3 gives "border_1_3" for a card, "border_2_3" for an item.
Ref<Thumb> getSpoilTile(const model::CountItem& spoil) {
    if (!spoil.card && !spoil.item) return nullptr;
    auto tile = make<Thumb>(Thumb::kSize, Thumb::kSize);
    if (spoil.card) {
        tile->initData("border_1_" + std::to_string(spoil.card->QualityColor), spoil.card->ResourceId);
    } else {
        tile->initData("border_2_" + std::to_string(spoil.item->Quality), spoil.item->IconPack);
    }
    return tile;
}

Ref<Image> getSkillName(const model::SkillObj& skill, double scale) {
    auto name = getImage("skill_name_" + skill.Name);
    name->setScale(scale);
    return name;
}

Ref<GButton> getOkButton(ButtonHandler onTrigger) {
    constexpr int kTextOk = 3008;
    return getButton(tr(kTextOk), "ok_btn", std::move(onTrigger), ButtonTheme::buttonB);
}

// A looping sound needs a StopSfx with the same name to end it, as BigSkill bubbles on its
// removal.
void playCombatSfx(DisplayObject& view, const std::string& name, bool isLoop) {
    view.bubble(SoundEvent::PlaySfx, {name, Manager::combatLibrary().getSound(name), isLoop});
}

// The callback holds a plain reference, so it is bound to the object itself through owned.
Callback<> removalOf(DisplayObject& object) {
    return object.owned([&object] { object.removeFromParent(true); });
}

}  // namespace velmor::ui
