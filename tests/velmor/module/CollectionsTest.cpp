/*
 * Drives the card, formation, equipment and backpack stores through facade messages and direct
 * calls, then compares id strings, totals and recorded events. giveCard and givePiece take their
 * numbers in the field order of the server's records, so a later change keyed "3" or "5" writes
 * that same slot of the list. record has to be called before the step it observes: it hands back a
 * live list that starts empty and grows with later sends. Team totals and the backpack's contents
 * follow changes to the objects themselves, which is why many checks come straight after a field
 * update.
 */
#include <gmock/gmock.h>

#include "platform/net/Amf.h"
#include "support/BelongingsTest.h"
#include "velmor/events/AssetEvent.h"
#include "velmor/events/CardEvent.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/events/FormationEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/staticData/ConfigEquipExpObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor::model {
namespace {

using CollectionsTest = BelongingsTest;

TEST_F(CollectionsTest, ACardSectionAnnouncesEachCardAndEachBatchAndSkipsWhatItCannotApply) {
    giveCard("a", {kGreenHero, 0});
    const auto kept = giveCard("b", {kGreenHero, 0});
    const auto& updates = record(CARDLIST_UPDATE_DATA);
    // One message carries three kinds of change, each with a part to be skipped: "gone" is not
    // owned and 999 names no card definition. The valid parts still apply, so a bad entry does not
    // abort its batch.
    facade.send(UPDATE_CARD_DATA,
                Value::map({{"update", Value::map({{"gone", Value::map({{"3", 1}})}, {"b", Value::map({{"3", 1}})}})},
                            {"del", Value::list({"a"})},
                            {"add", Value::map({{"x", Value::list({999, 0})}, {"c", Value::list({kBlueHero, 0})}})}}));

    std::string heard;
    // An update without a card closes a batch and is written as "*". "c*a*" therefore reads: c
    // added, batch done, a removed, batch done. The change to b alters its lock in place and
    // announces nothing here.
    for (const CardListUpdate& update : updates) heard += update.card ? update.card->Id : "*";
    EXPECT_EQ(heard, "c*a*");
    EXPECT_EQ(idsOf(cards.getCardList()), "bc");
    EXPECT_EQ(kept->IsLock, 1);

    facade.send(CARD_UNLOCKED, Value::map({{"cardId", "b"}}));
    facade.send(CARD_LOCKED, Value::map({{"cardId", "gone"}}));
    // A lock message for an unowned card, or one with no cardId, passes quietly. Adding a
    // duplicate or removing an unknown card by direct call throws instead.
    facade.send(CARD_LOCKED, Value::map());
    EXPECT_EQ(kept->IsLock, 0);
    EXPECT_THROW(giveCard("b", {kGreenHero, 0}), DataFault);
    EXPECT_THROW(cards.removeCardObj("a"), DataFault);
}

TEST_F(CollectionsTest, TheBagIsFullFromItsSizeOn) {
    player->BagSize = 2;
    giveCard("a", {kGreenHero, 0});
    EXPECT_FALSE(cards.isFull());
    giveCard("b", {kGreenHero, 0});
    EXPECT_TRUE(cards.isFull() && player->IsBagFull);
    // Two cards fill a bag of 2 but not one of 3. The flag on the player follows the new size
    // without any call to the card store.
    player->BagSize = 3;
    EXPECT_FALSE(cards.isFull() || player->IsBagFull);

    cards.removeAll();
    // An emptied store does not report a full bag even at size 0, where comparing the counts alone
    // (0 >= 0) would.
    player->BagSize = 0;
    EXPECT_FALSE(player->IsBagFull);
}

TEST_F(CollectionsTest, EachCardListHasItsFilterAndOrder) {
    givePiece("hat", {101, 0, 1, 0, 0});
    giveCard("T", {kBlueHero, expAt(30)});
    giveCard("a", {kBlueHero, expAt(5)});
    giveCard("b", {kBlueHero, expAt(2), 0, 0, 0, 0, 0, "hat"});
    giveCard("g", {kGreyMonster, 0});
    giveCard("L", {kBlueHero, 0, 0, 1});
    // A non-zero Position puts the card in the team, which keeps it out of the lists whose cards
    // can be used up, just as the lock does for L.
    giveCard("U", {kBlueHero, 0, 1})->Position = 1;
    giveCard("p", {kFodderPet, 0});
    giveCard("t", {kTreasurePet, 0});

    EXPECT_EQ(idsOf(cards.getSellCardList()), "gpTabt");
    EXPECT_EQ(idsOf(cards.getDecpCardList()), "Tab");
    // Material lists leave out the card being improved and start with the cheapest: the pet, the
    // grey monster, then b at level 2 before a at level 5. The selling list keeps b although it
    // wears the hat, while getSameCardList drops it.
    EXPECT_EQ(idsOf(cards.getUpgradeCardList("T")), "pgba");
    EXPECT_EQ(idsOf(cards.getEvoCardList("T")), "ba");
    EXPECT_EQ(idsOf(cards.getEvoCardList("g")), "");
    EXPECT_EQ(idsOf(cards.getSameCardList(kBlueHero)), "aT");
    EXPECT_EQ(idsOf(cards.getFormationCardList()), "TabgLU");
}

TEST_F(CollectionsTest, TheTeamFollowsTheServerAndItsMembers) {
    const auto a = giveCard("a", {kGreenHero, 0, 1, 0, 0, 1});
    const auto b = giveCard("b", {kBlueHero, 0});
    const auto c = giveCard("c", {kPurpleHero, 0});
    auto& formation = facade.proxy<Formation>();
    const auto team = formation.formationObj();
    facade.send(INIT_FORMATION_LIST, Value::map({{"2", "a"}, {"3", "c"}}));
    const auto& artChanges = record(UPDATE_GAME_ASSETS);
    // The second list replaces the first. Card a is in both, so only b's art is added and c's is
    // released; c falls back to position 0, and the unknown id and the null are ignored.
    facade.send(INIT_FORMATION_LIST, Value::map({{"1", "a"}, {"5", "b"}, {"6", "gone"}, {"7", nullptr}}));

    EXPECT_EQ(idsOf(artChanges.at(0).add) + "/" + idsOf(artChanges.at(0).del), "b/c");
    EXPECT_EQ(std::tuple(a->Position.get(), b->Position.get(), c->Position.get()), std::tuple(1, 5, 0));
    EXPECT_EQ(player->Captain, a);
    EXPECT_EQ(team->Leadership, a->ConfigObj->Leadership + b->ConfigObj->Leadership);

    changeCard("b", {{"1", expAt(9)}, {"5", 1}});
    // Card c is no longer in the team, so its captain mark must not displace b, which has just
    // taken the post from a.
    changeCard("c", {{"5", 1}});
    EXPECT_EQ(team->Combat, a->Combat + b->Combat);
    EXPECT_EQ(player->Captain, b);

    const auto& moves = record(FORMATION_ADJUST_CARD);
    // Moving 1 to 5 swaps a and b, then 1 to 7 takes b to a free place. The third call finds place
    // 1 empty and sends nothing, hence two moves.
    formation.adjustCardPosition(1, 5);
    formation.adjustCardPosition(1, 7);
    formation.adjustCardPosition(1, 5);
    EXPECT_EQ(moves.size(), 2U);
    EXPECT_EQ(team->cardPositionList, (Dict<CardObj>{{5, a}, {7, b}}));

    c->Position = 9;
    formation.addFormationCardObj(c);
    // Adding the same card twice counts its combat once; otherwise the single removal below would
    // leave a remainder in the total.
    formation.addFormationCardObj(c);
    EXPECT_EQ(team->Combat, a->Combat + b->Combat + c->Combat);
    formation.removeFormationCardObj("c");
    EXPECT_EQ(team->Combat, a->Combat + b->Combat);
    EXPECT_EQ(c->Position, 0);

    formation.removeAll();
    // After removeAll the team must have let go of its members, so a's new experience no longer
    // reaches the total.
    changeCard("a", {{"1", expAt(9)}});
    EXPECT_NE(team->Combat, a->Combat + b->Combat);
}

TEST_F(CollectionsTest, APieceTakesItsLevelFromTheColumnOfItsGrade) {
    const auto& levels = facade.proxy<StaticData>().getEquipExpList();
    // The rows run from the highest level down, so the fourth from the end belongs to level 4. One
    // point less than its threshold gives level 3.
    const int fourthLevel = levels.at(levels.size() - 4)->BlueTotalExp;
    const auto piece = givePiece("a", {306, fourthLevel, 0, 0, 1});
    EXPECT_EQ(std::pair(piece->Level.get(), piece->TotalExp), std::pair(4, fourthLevel));
    EXPECT_EQ(piece->CombatObj.PhysicalAttack, 45 + 13);
    EXPECT_EQ(piece->AwardExp, fourthLevel + piece->ConfigObj->Power);
    EXPECT_EQ(piece->getBasicAttributes(fourthLevel - 1).level, 3);
    EXPECT_EQ(givePiece("junk", {1, 0, 0, 0, 2})->Level, levels.front()->BaseId);

    changePiece("a", {{"0", 302}});
    EXPECT_EQ(piece->CombatObj.PhysicalAttack, 0);
    // A piece's record has slots 0 to 4, so a change to slot 5 is a fault, whereas an unknown
    // definition id merely yields null.
    EXPECT_THROW(changePiece("a", {{"5", 1}}), DataFault);
    EXPECT_EQ(givePiece("unknown", {999, 0, 0, 0, 3}), nullptr);
}

TEST_F(CollectionsTest, TheBagHoldsWhatIsNotWornAndIsTidiedInOrder) {
    const auto& updates = record(EQUIPLIST_UPDATE_DATA);
    givePiece("p", {401, 9000, 0, 0, 1});
    givePiece("w", {301, 0, 0, 0, 2});
    givePiece("o", {501, 0, 1, 0, 0});
    givePiece("j", {1, 0, 0, 0, 3});
    givePiece("L", {101, 0, 0, 0, 4});
    givePiece("L", {401, 0, 0, 1, 4});
    changePiece("w", {{"2", 1}});
    // Slot 2 tells whether a piece is worn. Putting w on takes it out of the backpack, and taking
    // o off appends it at the end, giving "pjLo".
    changePiece("o", {{"2", 0}});
    changePiece("gone", {{"2", 0}});
    EXPECT_EQ(updates.size(), 6U);
    EXPECT_EQ(idsOf(equipment.getEquipList()), "pwojL");
    EXPECT_EQ(idsOf(equipment.getEquipBackpackList()), "pjLo");
    EXPECT_EQ(idsOf(equipment.getEquipUpgradeList("w")), "po");
    EXPECT_EQ(idsOf(equipment.getSameEquipList(401)), "p");

    const auto& requests = record(WEB_REQUEST);
    facade.send(CLEANUP_EQUIP_LIST);
    const std::string sent = amf::encodeAmf3(requests.at(0).data.at(0));
    // In AMF3, 0x09 marks an array and 0x01 says that its dense part has length 0, so the places
    // "1" to "4" travel as named keys. Four dense entries would give 0x09 as the second byte too.
    EXPECT_EQ(sent.substr(0, 2), "\x09\x01") << "an array without a dense part";
    EXPECT_EQ(amf::decodeAmf3(sent), Value::map({{"1", "L"}, {"2", "o"}, {"3", "p"}, {"4", "j"}}));
}

TEST_F(CollectionsTest, TheBackpackKeepsItsCatalogueAndTheLastTwoCounts) {
    const auto runes = backpack.getItemObj(10026);
    facade.send(UPDATE_BACKPACK, Value::map({{"10026", 3}, {"10001", 900}}));
    // A count may arrive as text. The second update moves 3 into PreviouNum and stores 7; 10001 is
    // not in this catalogue, so its 900 is dropped.
    facade.send(UPDATE_BACKPACK, Value::map({{"10026", "7"}}));
    EXPECT_EQ(std::pair(runes->PreviouNum, runes->Num.get()), std::pair(3, 7.0));
    EXPECT_EQ(backpack.getItemObj(10001), nullptr);
    EXPECT_EQ(backpack.getBadgeList().front(), backpack.getItemObj(10021));
    EXPECT_EQ(backpack.showItemList().at(8).list,
              (Rows<ItemObj>{backpack.getItemObj(10100), backpack.getItemObj(10200)}));

    backpack.removeAll();
    // Clearing sets the count to zero but keeps the object, so references taken earlier stay
    // valid.
    EXPECT_EQ(backpack.getItemObj(10026), runes);
    EXPECT_EQ(runes->Num, 0);

    const auto& items = facade.proxy<Item>();
    EXPECT_EQ(items.getItemConfigObj(10006)->SynthesisItemObj, items.getItemConfigObj(10007));
    EXPECT_THROW(items.createItemObj(5, 1), DataFault);
}

}  // namespace
}  // namespace velmor::model
