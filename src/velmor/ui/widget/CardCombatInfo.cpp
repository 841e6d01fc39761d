/*
 * Turns a list of stat fields into rows of icon and label inside a container owned elsewhere.
 * Setting a card empties the container and rebuilds every row from the chosen block of stats.
 * Labels then either watch the card's values or stay as built.
 */
#include "velmor/ui/widget/CardCombatInfo.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor::ui {
namespace {

constexpr double kIconGap = 2;

struct StatSource {
    std::string_view icon;
    // Points into the card's own stats, so the card must outlive its use; the rows' owner holds a
    // reference to it.
    const Observable<int>* value;
};

/// None for a general skill that is neither physical nor a spell.
std::optional<StatSource> attackOf(const model::ConfigCardObj& definition, const model::CombatPropertyObj& stats) {
    if (!definition.GeneralSkillObj) return {};
    // Attribute 0 selects the physical attack; 1 and 2 both select the spell attack.
    switch (definition.GeneralSkillObj->Attribute) {
        case 0: return StatSource{"icon_attack", &stats.PhysicalAttack};
        case 1:
        case 2: return StatSource{"icon_spellAttack", &stats.SpellAttack};
        default: return {};
    }
}

}  // namespace

CardCombatInfo::CardCombatInfo(GSpriteUI& container, Ref<model::CardObj> card, Block block, Fields fields,
                               std::string_view cid)
    : container_(container), block_(block), fields_(std::move(fields)), cid_(cid) {
    if (card) setCardObj(std::move(card));
}

void CardCombatInfo::setCardObj(Ref<model::CardObj> card) {
    container_.removeChildAll();  // each label's watch ends with it
    card_ = std::move(card);
    if (!card_) return;
    // One fixed text stops the whole set from following: with HP left open and ATTACK fixed at
    // "120", the HP label keeps its first value too.
    const bool follows =
        std::none_of(fields_.begin(), fields_.end(), [](const Field& field) { return field.value.has_value(); });
    for (const Field& field : fields_) addRow(field, follows);
}

void CardCombatInfo::addRow(const Field& field, bool follows) {
    const auto row = container_.addChild(make<HBox>(kIconGap, VAlign::Middle));
    const auto fill = [&](std::string_view icon, int value) {
        row->addChild(getImage(icon));
        return row->addChild(getLabel(field.value.value_or(std::to_string(value)), cid_));
    };
    // Leadership comes from the card's definition, not from a stat block, so this row has nothing
    // to watch.
    if (field.id == LEADERSHIP) {
        fill("icon_leadership", card_->ConfigObj->Leadership);
        return;
    }
    const auto& stats = block_ == BCOMBAT ? card_->BCombatObj : card_->ECombatObj;
    const auto source = field.id == HP ? StatSource{"icon_hp", &stats.HP} : attackOf(*card_->ConfigObj, stats);
    if (!source) return;
    GLabel& label = *fill(source->icon, source->value->get());
    // Capturing the label by reference works because the watch belongs to that label and cannot
    // outlast it.
    if (follows) label.watch(*source->value, [&label](int value) { label.setText(std::to_string(value)); });
}

}  // namespace velmor::ui
