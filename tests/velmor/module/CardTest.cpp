/*
 * Checks how a card's level, stats, power, prices and permissions follow from its definition row,
 * its experience and the equipment it wears. Cards are mostly given to the player and then changed
 * by index, as "0" for the definition, "1" for experience and "12" for an equipment slot, and the
 * tests read the derived fields afterwards. Several tests overwrite definition fields first, so
 * that the expected numbers can be worked out by hand. Others read small tables or walk the whole
 * sample pack.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/BelongingsTest.h"
#include "velmor/Config.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/skill/Skill.h"
#include "velmor/module/staticData/CoefObj.h"

namespace velmor::model {
namespace {

using testing::ElementsAre;
using CardTest = BelongingsTest;

TEST(CardDefinition, QualityGivesGradeAndStars) {
    // The columns are quality, grade, filled stars and total stars. A higher quality is not always
    // a higher grade: 15 gives grade 5 and 17 gives grade 3. At the edges, -1 reads like 1, while
    // 19 gives grade 0 with no star filled.
    const int cases[][4] = {{-1, 1, 0, 1}, {1, 1, 0, 1},  {2, 1, 1, 1},  {4, 2, 2, 2}, {5, 3, 1, 5},
                            {14, 4, 5, 5}, {15, 5, 1, 2}, {17, 3, 6, 5}, {19, 0, 0, 5}};
    for (const auto& [quality, grade, filled, total] : cases) {
        ConfigCardObj card;
        card.setQuality(quality);
        EXPECT_EQ(std::tie(card.QualityColor, card.QualityCurrStar, card.QualityTotalStar),
                  std::tie(grade, filled, total))
            << quality;
    }
}

// Names are told apart as texts: two that are not numbers are two entries.
TEST_F(CardTest, TheHandbookListsANameOnceEvenWhenItQualifiesTwice) {
    // Builds a row of 54 columns, counted from 1: the opening text fills ten and ends with the
    // quality, and the loop adds the rest with the style in column 42. typeAndFlags has to hold
    // exactly two columns, or everything behind it shifts.
    const auto row = [](int id, const std::string& name, const std::string& typeAndFlags, int quality, int style) {
        std::string text =
            std::to_string(id) + ",art," + name + ",0," + typeAndFlags + ",1,1,1," + std::to_string(quality);
        for (int column = 11; column <= 54; ++column) text += "," + std::to_string(column == 42 ? style : 0);
        return text;
    };
    const std::string table = row(1, "100", "0,1", 10, 0) + "\r\n" + row(2, "100", "0,1", 15, 12) + "\r\n" +
                              row(3, "100", "1,2", 10, 0) + "\r\n" + row(4, "200", "1,2", 10, 12) + "\r\n" +
                              row(5, "300", "1,3", 5, 3) + "\r\n" + row(6, "400", "1,3", 5, 4) + "\r\n" +
                              row(7, "kael", "1,2", 10, 0) + "\r\n" + row(8, "mira", "1,2", 10, 0);
    definitions.reset(table, {});

    const auto withId = [](int id) { return testing::Pointee(testing::Field(&ConfigCardObj::BaseId, id)); };
    const CardHandBook& book = definitions.getCardHandBookList();
    // Of the three rows named "100" only row 2 is listed. Row 4 is both a role and a hero and
    // stands in both lists, but once here. Row 5 differs from row 6 in name and style, and its
    // style 3 does not qualify.
    EXPECT_THAT(book.all, ElementsAre(withId(2), withId(4), withId(6), withId(7), withId(8)));
    EXPECT_THAT(book.roles, ElementsAre(withId(2), withId(4), withId(6)));
    EXPECT_THAT(book.heroes, ElementsAre(withId(4), withId(7), withId(8)));
}

TEST_F(CardTest, ExperienceGivesLevelStatsAndPower) {
    ConfigCardObj& definition = *definitions.getCardConfigObj(kGreenHero);
    // Assigns only the base part of the definition: the stat columns are emptied so that nothing
    // but the values set below can enter the results.
    static_cast<StatColumns&>(definition) = {};
    static_cast<StatFields&>(definition) = {.MaxHP = 750, .PhysicalAttack = 100, .SpellAttack = 999, .Dodge = 5};
    definition.GrowPhysicalAttack = 250;
    definition.Level = 4;

    const auto card = giveCard("a", {kGreenHero, expAt(4) - 1});
    EXPECT_EQ(card->Level, 3);
    // Growth is in hundredths for each level above the first: 100 + 250 * 2 / 100 = 105. At level
    // 4 it is 100 + 7.5, cut to 107. The spell attack of 999 leaves no trace.
    EXPECT_EQ(card->Attack, 105);
    EXPECT_EQ(card->Combat, 100 + 105 + 5);
    EXPECT_FALSE(card->isMaxLevel);

    card->setExp(expAt(9));
    // The experience is enough for level 9, but the definition's cap of 4 holds the card back.
    // ExpObj still shows row 9, and the card it evolves into, with a higher cap, already counts as
    // level 9.
    EXPECT_EQ(card->Level, 4);
    EXPECT_EQ(card->ExpObj->BaseId, 9);
    EXPECT_EQ(card->Attack, 107);
    EXPECT_TRUE(card->isMaxLevel);
    EXPECT_EQ(card->EvoCardObj->Level, 9);

    // A level below zero gives no power instead of a negative one.
    EXPECT_EQ(card->getBasicAttributes(-5).combat, 0);
    EXPECT_EQ(definitions.createCardObj("0", kGreenHero)->EvoCardObj->Level, 0);
}

TEST_F(CardTest, ExperienceIsAnnouncedAfterWhatFollowsFromItAndOnlyOnAChange) {
    const auto card = giveCard("a", {kGreenHero, 0});
    std::vector<std::string> heard;
    Owner listener;
    listener.listen(*card, PROPERTY_CHANGE, [&](const PropertyChange& change) { heard.emplace_back(change.property); });
    changeCard("a", {{"1", expAt(5)}});
    // The same experience again, with a definition id of 0, must stay silent.
    changeCard("a", {{"1", expAt(5)}, {"0", 0}});
    // Exp comes last, so a listener that waits for it finds level and stats already renewed.
    EXPECT_THAT(heard, ElementsAre("Level", "Attack", "Combat", "HP", "Exp"));
}

TEST_F(CardTest, PricesFollowTheirFormulas) {
    ConfigCardObj& definition = *definitions.getCardConfigObj(kBlueHero + 1);
    definition.DropLevel = 2;
    definition.DevourExp = 20;
    definition.DevourGold = 5;
    const auto revival = Config::getCoefConfig("CardReliveGold");
    std::tie(revival->Param1, revival->Param2, revival->Param3) = std::tuple(1, 2, 3);
    Config::getCoefConfig("BlueLucky")->Param1 = 10;
    Config::getCoefConfig("Blue_Exp30")->Param1 = 100;

    const auto card = giveCard("a", {definition.BaseId, expAt(2) + 250});
    // Above the flat 20 and 5 of the definition the results hold 150 and 120; once the card stands
    // at its cap they hold 300 and 240, giving 320 and 245 below.
    EXPECT_EQ(std::pair(card->AwardExp, card->DevourGold), std::pair(170, 125));
    definition.Level = card->Level;
    // The cap was changed behind the card's back, so it has to be told to compute again.
    card->applyExp();
    EXPECT_EQ(std::pair(card->AwardExp, card->DevourGold), std::pair(320, 245));

    EXPECT_EQ(giveCard("b", {kBlueHero, expAt(10)})->ResurgenceGold, 150);
    EXPECT_EQ(card->getEvoProbability(1, 0), 500);
    // The three in the second argument add 150 to the 500 that one card gives.
    EXPECT_EQ(card->getEvoProbability(1, 3), 650);
    // A definition without this kind of evolution raises a fault instead of returning a chance of
    // 0.
    EXPECT_THROW(giveCard("c", {kGreenHero, 0})->getEvoProbability(1, 0), DataFault);
}

TEST_F(CardTest, KindAndGradeDecideWhatACardMayDo) {
    const std::pair<int, std::string> cases[] = {
        {kGreyMonster, "devoured team"},
        {kBlueHero, "decompose devoured luck team grow"},
        {kHeroBeforeS, "decompose devoured soul equip team grow"},
        {kOrangeLeader, "decompose devoured convert soul equip team grow"},
        {kChampion, "decompose devoured equip team"},
        {kFodderPet, "devoured"},
        {kTreasurePet, ""},
    };
    for (const auto& [id, expected] : cases) {
        const auto card = definitions.createCardObj("0", id);
        std::string may;
        // The order of this list fixes the order of words in the expected texts, so a new flag has
        // to be placed alike in both.
        for (const auto& [flag, word] : {std::pair{card->IsDecp, "decompose"},
                                         {card->IsUpgrade, "devoured"},
                                         {card->IsConversion, "convert"},
                                         {card->IsNeedLuckEvo, "luck"},
                                         {card->IsSoul, "soul"},
                                         {card->IsEquip, "equip"},
                                         {card->IsFormation, "team"},
                                         {card->IsIntensify, "grow"}}) {
            if (flag) may += (may.empty() ? "" : " ") + std::string(word);
        }
        EXPECT_EQ(may, expected) << id;
    }
}

TEST_F(CardTest, ASwapAtTheSameExperienceRenewsEverything) {
    const auto card = giveCard("a", {kBlueHero, expAt(30)});
    ASSERT_TRUE(card->isMaxLevel);
    const int promisedPower = card->EvoCardObj->Combat;

    // Only the definition changes. Equal experience normally ends an update early, so the swap has
    // to force level, cap, power and prices to be computed again.
    changeCard("a", {{"0", kBlueHero + 1}});
    EXPECT_EQ(card->Level, 30);
    EXPECT_FALSE(card->isMaxLevel);
    // The evolved form shown beforehand promised exactly this power.
    EXPECT_EQ(card->Combat, promisedPower);
    EXPECT_EQ(card->AwardExp, giveCard("b", {kBlueHero + 1, expAt(30)})->AwardExp);
    EXPECT_EQ(card->EvoCardObj->Cid, kBlueHero + 2);

    // An unknown definition id turns down the whole record, so the lock in the same record is not
    // applied either.
    changeCard("a", {{"0", 999}, {"3", 1}});
    EXPECT_EQ(card->Cid, kBlueHero + 1);
    EXPECT_EQ(card->IsLock, 0);
}

TEST_F(CardTest, EquippedStatsFollowAPieceOnlyWhileItIsWorn) {
    const auto sword = givePiece("s", {306, 0, 1, 0, 0});
    const auto card = giveCard("a", {kPurpleHero, 0});
    const int power = card->Combat;
    // The share that comes from equipment alone, since ECombatObj is BCombatObj plus what is worn.
    const auto bonus = [&] { return card->ECombatObj.PhysicalAttack - card->BCombatObj.PhysicalAttack; };

    changeCard("a", {{"12", "s"}});
    EXPECT_EQ(bonus(), 45);
    changePiece("s", {{"1", 50000}});
    EXPECT_GT(bonus(), 45);
    EXPECT_EQ(bonus(), sword->CombatObj.PhysicalAttack);
    // Power is taken from the card's own stats, so neither wearing nor improving a piece moves it.
    EXPECT_EQ(card->Combat, power);

    changeCard("a", {{"12", "0"}});
    // Changes the piece after it came off; a link left behind would show up as a bonus.
    changePiece("s", {{"1", 0}});
    EXPECT_EQ(bonus(), 0);
    EXPECT_FALSE(card->isHasEquip());
}

TEST_F(CardTest, ARecordMayCarryNamedFieldsButNoUnknownIndex) {
    // Passed in directly, so the card looks for its piece here: index "7" with 9 becomes the head
    // piece.
    const auto pieces = equipment.createEquipDict(Value::map({{"9", Value::list({101, 0, 1, 0, 0})}}));
    const auto fighter = definitions.createCardObj(
        "f", kPurpleHero, Value::map({{"TotalHP", 1}, {"7", 9}, {"4", 3}, {"1", "0"}}), pieces);
    EXPECT_EQ(fighter->Level, 1);
    EXPECT_EQ(fighter->HeadObj.get(), pieces->at("9"));
    EXPECT_EQ(fighter->CurrBuffSkillObj->BaseId, 3);
    // Indices end before 13, and an unknown one is a fault, whereas a named field such as TotalHP
    // is let through. An unknown definition gives null and does not throw.
    EXPECT_THROW(definitions.createCardObj("f", kPurpleHero, Value::map({{"13", 1}})), DataFault);
    EXPECT_EQ(definitions.createCardObj("f", 999), nullptr);
}

TEST_F(CardTest, EffectColumnsBecomeFilesAndABuffSkillNeedsItsBuff) {
    const auto shot = facade.proxy<Skill>().getSkillById(2);
    EXPECT_EQ(std::tuple(shot->StruckEffect, shot->StruckEffectFPS, shot->StruckEffectScale),
              std::tuple("Skill_hit", 24, 0.8));
    EXPECT_THAT(shot->StruckEffect_URL,
                ElementsAre("assets/image/skill/Skill_hit.atf", "assets/image/skill/Skill_hit.xml"));
    EXPECT_EQ(shot->StruckSound_URL, "assets/sound/skill_hit.mp3");
    // A skill without its own effect gets no files and no sound, but still a frame rate of 50.
    EXPECT_EQ(std::tuple(shot->MyEffect_URL.size(), shot->MyEffectFPS, shot->MySound_URL), std::tuple(0U, 50, ""));

    BuffSkill buffs;
    const std::string rest = ",0,0,0,0,0,0,0,0,0,0|0,1,glow|12|2|3,0|0,0,0,0";
    // Both rows point to a buff in their fourth column, 7 and 8, but only 7 has a row in the
    // second table. The second buff skill is therefore left out.
    buffs.reset("1,0,0,7" + rest + "\r\n2,0,0,8" + rest, "7,0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    ASSERT_EQ(buffs.getBuffSkillList().size(), 1U);
    // The loop value is the last part of "glow|12|2|3".
    EXPECT_EQ(buffs.getBuffSkillById(1)->MyEndEffectLoopF, 3);
    EXPECT_EQ(buffs.getBuffSkillById(1)->Icon_URL, "");
    // The short buff row is refused even with no buff skill to use it, and the message has to
    // match to the letter.
    EXPECT_THAT([&] { buffs.reset("", "7,0"); },
                testing::ThrowsMessage<DataFault>("ConfigBuffObj无法解析数据，配置表字段长度不一样"));
}

TEST_F(CardTest, EverySampleCardCanGoWhereItsDefinitionLeads) {
    std::set<int> qualities, kinds, vocations;
    for (const auto& definition : definitions.getCardList()) {
        // Names the definition in a failure message, since the loop runs over the whole pack.
        SCOPED_TRACE(definition->BaseId);
        const auto card = definitions.createCardObj("a", definition->BaseId, Value::list({0, 0}));
        EXPECT_GT(card->Combat, 0);
        if (card->IsNeedLuckEvo) {
            // The full number of cards makes the evolution certain without any luck added.
            EXPECT_EQ(card->getEvoProbability(card->EvolutionCardCount, 0), 1000);
            EXPECT_TRUE(card->EvoNeedItemObj);
        }
        // Holds both ways: a card has a next form exactly when there is a way to reach it, by luck
        // or by a list of items. The two soul forms below are likewise tied to their price.
        EXPECT_EQ(card->EvoCardObj != nullptr, card->IsNeedLuckEvo || !card->EvoNeedItemList.empty());
        for (const EvoNeedItem& need : card->EvoNeedItemList) EXPECT_TRUE(need.itemObj);
        EXPECT_EQ(card->SoulTCardObj != nullptr, card->SoulNeedItemObj != nullptr);
        EXPECT_EQ(card->SoulSCardObj != nullptr, card->SoulNeedHonour > 0);
        qualities.insert(card->Quality);
        kinds.insert(card->Type);
        vocations.insert(definition->Vocation);
    }
    // Makes sure the sample pack keeps its variety; with fewer kinds of card the loop above would
    // prove less without failing.
    EXPECT_EQ(std::tuple(qualities.size(), kinds.size(), vocations.size()), std::tuple(18U, 6U, 11U));
}

}  // namespace
}  // namespace velmor::model
