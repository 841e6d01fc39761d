#pragma once

#include <set>

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/card/CardTables.h"

namespace velmor::model {

/// The handbook's definitions under each of its three filters, in table order.
struct CardHandBook {
    Rows<ConfigCardObj> all;
    Rows<ConfigCardObj> roles;
    Rows<ConfigCardObj> heroes;
};

/// The card definitions, and the maker of every card. A card's record is [definition, experience, in team, locked,
/// buff skill, captain, captain skill] followed by the piece Ids of its six slots.
class Card : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "card";

    void reset(std::string_view table, CardTables tables);
    /// Forgets the definitions; a logout does not call it.
    void removeAll() override;

    const Dict<ConfigCardObj>& getCardDict() const { return tables_->definitions; }
    const Rows<ConfigCardObj>& getCardList() const { return definitions_; }
    const CardHandBook& getCardHandBookList() const { return handBook_; }
    /// Null for an id that the table lacks.
    Ref<ConfigCardObj> getCardConfigObj(int id) const { return lookUp(tables_->definitions, id); }

    /// Null when the definition is unknown. Named fields of the record are left to the caller; an index outside it
    /// throws. Slots are resolved in `pieces`, by default the player's.
    Ref<CardObj> createCardObj(const std::string& id, int definitionId, const Value& record = {},
                               Ref<const EquipDict> pieces = nullptr) const;
    /// Applies a map from index to value. A new definition id swaps the definition.
    void updateCardObj(CardObj& card, const Value& changes) const;

    /// The player's stacks and pieces, given at each role login before any card is made.
    void setItemBackpackList(const Dict<ItemObj>& items) { tables_->items = items; }
    void setEquipBackpackList(Ref<const EquipDict> pieces) { playerPieces_ = std::move(pieces); }

private:
    void addCard(const Ref<ConfigCardObj>& definition);
    void addToHandBook(const Ref<ConfigCardObj>& definition);
    Ref<CardObj> getCardObj(const std::string& id, int definitionId, Ref<const EquipDict> pieces) const;
    void setIntensifyCardObj(CardObj& card) const;

    Ref<CardTables> tables_ = make<CardTables>();
    Ref<const EquipDict> playerPieces_;
    Rows<ConfigCardObj> definitions_;
    CardHandBook handBook_;
    std::set<std::string, std::less<>> handBookNames_;
};

}  // namespace velmor::model
