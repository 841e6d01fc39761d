/*
 * Checks how the formation library gains and loses the art that the cards of a team share. The
 * fixture writes pictures, an atlas and a sound into the app's folder and builds cards whose URLs
 * point at them. The test sets the team list, sends UPDATE_GAME_ASSETS with the cards that join
 * and leave, runs the loop so that loading can finish, and then asks the library what it holds.
 */
#include "core/Manager.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"
#include "velmor/events/AssetEvent.h"
#include "velmor/library/GameLibrary.h"
#include "velmor/module/card/CardTables.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor {
namespace {

class FormationAssetsTest : public GameTest {
protected:
    /// A card whose files are in the app's folder, but for one sound.
    Ref<model::CardObj> makeCard() {
        const auto skill = make<model::SkillObj>();
        *skill = {.BaseId = 7, .StruckEffect = "fx", .MySound = "hit", .RangeSound = "lost"};
        skill->StruckEffect_URL = {ship("assets/fx.atf", pictureFile(2, 2)), ship("assets/fx.xml", atlasFile({}))};
        skill->MySound_URL = ship("assets/hit.mp3", soundFile(10));
        // No file is written for this path, so the other resources have to arrive although this
        // one cannot be read.
        skill->RangeSound_URL = "assets/lost.mp3";

        const auto definition = make<model::ConfigCardObj>();
        definition->ResourceId = "1001";
        definition->Card_URL = ship("assets/1001.png", pictureFile(2, 2));
        definition->Big_Head_URL = ship("assets/big_1001.png", pictureFile(2, 2));
        definition->ActiveSkillObj = skill;
        const auto card = make<model::CardObj>(make<model::CardTables>(), nullptr);
        card->setConfigObj(definition);
        return card;
    }
    std::string ship(const std::string& path, const std::string& content) {
        files::write(files::join(device.appFolder(), path), content);
        return path;
    }
    void setTeam(const model::CardObjList& team) { facade.proxy<model::Formation>().formationObj()->CardList = team; }
    /// Whether the library holds the card's picture, big head, skill effect and skill sound.
    std::vector<bool> held(const model::CardObj& card) {
        const GameLibrary& library = Manager::formationLibrary();
        const std::string picture = card.ResourceId;
        return {!!library.getLibrary(picture), !!library.getLibrary("big_" + picture), !!library.getTextureAtlas("fx"),
                !!library.getSound("hit")};
    }
};

TEST_F(FormationAssetsTest, ArtIsLoadedOnceAndStaysUntilTheLastCardThatUsesItLeaves) {
    // Two objects with equal resource names: sharing has to go by the resource and not by the
    // card.
    const auto first = makeCard(), twin = makeCard();
    setTeam({first});
    facade.send(UPDATE_GAME_ASSETS, {.add = {first}});
    loop.advance(200);
    EXPECT_EQ(held(*first), std::vector(4, true));

    const auto effect = Manager::formationLibrary().getTextureAtlas("fx");
    // The team already names the twin when the event reports the swap, so the art of the departing
    // card still has a user.
    setTeam({twin});
    facade.send(UPDATE_GAME_ASSETS, {.add = {twin}, .del = {first}});
    loop.advance(200);
    EXPECT_EQ(held(*twin), std::vector(4, true));
    // The very same atlas as before the swap, so it was neither dropped nor loaded afresh.
    EXPECT_EQ(Manager::formationLibrary().getTextureAtlas("fx"), effect);

    setTeam({});
    facade.send(UPDATE_GAME_ASSETS, {.del = {twin}});
    // The loop is not run first: once no card needs the art, it goes while the event is being
    // sent.
    EXPECT_EQ(held(*twin), std::vector(4, false));
}

}  // namespace
}  // namespace velmor
