#pragma once

#include "support/GameTest.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {

/// The sample tables, and a player of level 1 who owns nothing yet.
class BelongingsTest : public GameTest {
protected:
    // Some of the sample definitions.
    static constexpr int kGreyMonster = 30001;
    static constexpr int kGreenHero = 21103;  ///< Evolves with items.
    static constexpr int kBlueHero = 22105;   ///< Evolves by luck, with one copy.
    static constexpr int kPurpleHero = 23110;
    static constexpr int kHeroBeforeS = 23114;   ///< Can be cast on the S path only.
    static constexpr int kOrangeLeader = 10407;  ///< Can be cast on either path.
    static constexpr int kChampion = 25400;
    static constexpr int kFodderPet = 40001;
    static constexpr int kTreasurePet = 40011;

    BelongingsTest();

    /// Fills the models from the data of a role login.
    void logIn(const Value& reply);

    /// These go through reply sections. `record` is [definition, experience, ...].
    Ref<model::CardObj> giveCard(const std::string& id, Value::List record);
    Ref<model::EquipObj> givePiece(const std::string& id, Value::List record);
    void changeCard(const std::string& id, Value::Map changes);
    void changePiece(const std::string& id, Value::Map changes);

    /// The experience at which a card reaches that level.
    int expAt(int level);

    template <class Row>
    static std::string idsOf(const std::vector<Ref<Row>>& records) {
        std::string ids;
        for (const auto& record : records) ids += record->Id;
        return ids;
    }

    model::Card& definitions = facade.proxy<model::Card>();
    model::CardList& cards = facade.proxy<model::CardList>();
    model::EquipList& equipment = facade.proxy<model::EquipList>();
    model::Backpack& backpack = facade.proxy<model::Backpack>();
    Ref<model::RoleObj> player;
};

}  // namespace velmor
