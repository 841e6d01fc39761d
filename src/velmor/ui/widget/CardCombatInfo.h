#pragma once

#include <optional>
#include <string>
#include <vector>

#include "component/GSpriteUI.h"

namespace velmor::model {
class CardObj;
}

namespace velmor::ui {

/// The vocabulary of stat rows, shared by `CardCombatInfo` and its two boxes.
struct CardCombatNames {
    enum Stat { HP, ATTACK, LEADERSHIP };
    /// A card's stats without and with its equipment.
    enum Block { BCOMBAT, ECOMBAT };

    struct Field {
        Stat id;
        std::optional<std::string> value{};  ///< Shown in place of the card's.
    };
    using Fields = std::vector<Field>;
};

/// Fills a container with a row for each field. The rows follow the card unless a field has a fixed text.
class CardCombatInfo : public CardCombatNames {
public:
    /// The container must outlive it. The card may be null.
    CardCombatInfo(GSpriteUI& container, Ref<model::CardObj> card, Block block, Fields fields, std::string_view cid);

    void setCardObj(Ref<model::CardObj> card);

private:
    void addRow(const Field& field, bool follows);

    GSpriteUI& container_;
    Ref<model::CardObj> card_;
    Block block_;
    Fields fields_;
    std::string cid_;
};

}  // namespace velmor::ui
