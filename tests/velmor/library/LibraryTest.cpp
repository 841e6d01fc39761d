/*
 * Checks what the asset libraries load, decode, share and free. Combat batches queue up and report
 * their names on completion, the formation library answers shared requests, and the UI library
 * frees atlases when screens leave. Files are written to a temporary folder, and loading advances
 * only as the loop is run. Decoding cannot be seen directly, so those tests use pictures that fail
 * to decode and count the entries in a MissingLog.
 */
#include "core/Manager.h"
#include "platform/audio/Sound.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"
#include "support/TestDevice.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/events/MediatorEvent.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/library/ReleaseTable.h"

namespace velmor {
namespace {

using Names = std::vector<std::string>;

class LibraryTest : public GameTest {
protected:
    LibraryTest() {
        // Names are appended as batches finish, so a test can check both their order and which
        // ones never reported.
        loop.listen(combat, CombatLibrary::COMPLETE, [this](const std::string& id) { completed.push_back(id); });
    }

    std::string picture(const std::string& name) {
        files::write(folder / name, pictureFile(2, 2));
        return folder / name;
    }
    /// Reported as it is decoded.
    std::string undecodable(const std::string& name) {
        files::write(folder / name, undecodablePictureFile(2, 2));
        return folder / name;
    }

    TempFolder folder;
    CombatLibrary& combat = Manager::combatLibrary();
    Names completed;
};

TEST_F(LibraryTest, CombatBatchesCompleteInOrderAndOneWithAMissingPathIsDropped) {
    // Of the five batches three report: "skill" and "empty" do not, while "sound" does although
    // its file was never written. A failed read therefore does not hold up the queue.
    combat.addEnqueue("map", {picture("map.png")});
    combat.addEnqueue("skill", {picture("skill.png"), ""});
    combat.addEnqueue("empty", {});
    combat.addEnqueue("sound", {folder / "unreadable.mp3"});
    combat.addEnqueue("cardList", {picture("1001.png")});
    EXPECT_TRUE(combat.isLoading());
    loop.advance(200);

    EXPECT_EQ(completed, (Names{"map", "sound", "cardList"}));
    EXPECT_FALSE(combat.isLoading());
    EXPECT_TRUE(combat.getLibrary("1001"));
    // The batch is dropped whole: its readable picture is not kept either.
    EXPECT_FALSE(combat.getLibrary("skill"));
}

TEST_F(LibraryTest, EmptyingTheCombatLibraryInMidLoadLetsTheNextFightLoadAndSparesTheFormation) {
    Manager::formationLibrary().addTexture("hero", Texture::fromColor(1, 1, 0));
    combat.addEnqueue("map", {picture("old.png")});
    combat.addEnqueue("skill", {picture("older.png")});
    // Two batches are still waiting here, since the loop has not run. Neither may report or leave
    // art behind, and the library must accept new batches straight away.
    combat.purge();
    combat.addEnqueue("cardList", {picture("new.png")});
    loop.advance(200);

    EXPECT_EQ(completed, Names{"cardList"});
    EXPECT_EQ(combat.getLibrarys("").size(), 1u);
    // The picture was added to the formation library, yet is found through the combat library, so
    // emptying the latter must leave the former alone.
    EXPECT_TRUE(combat.getLibrary("hero"));
}

TEST_F(LibraryTest, AFightDecodesAheadOnlyThePicturesThatItIsToShowWhereverTheyAre) {
    // The log has to exist before the first decoding, since the counts below start from zero.
    const MissingLog missing;
    for (const char* name : {"team", "bench"}) {
        Manager::formationLibrary().addTexture(name, Texture::fromFile(undecodablePictureFile(2, 2)));
    }
    // "team" is already loaded and is decoded now; "burst" is only remembered until its file
    // arrives. "bench" is not named and stays undecoded.
    combat.willShow({"team", "burst"});
    EXPECT_EQ(missing.entries.size(), 1u);  // the team's, at once
    combat.addEnqueue("skill", {undecodable("burst.png"), undecodable("unshown.png")});
    loop.advance(200);
    EXPECT_EQ(missing.entries.size(), 2u);  // the burst, as it loaded
    // Only "unshown" adds an entry, which makes three: "team" was decoded before and is not tried
    // again.
    combat.willShow({"unshown", "team"});
    EXPECT_EQ(missing.entries.size(), 3u);

    // Emptying also forgets the names to show, so "burst" now loads without being decoded and the
    // count stays at three.
    combat.purge();
    combat.addEnqueue("skill", {undecodable("burst.png")});
    loop.advance(200);
    EXPECT_EQ(missing.entries.size(), 3u) << "the next fight names its own";
    EXPECT_TRUE(combat.getLibrary("burst"));
}

TEST_F(LibraryTest, PreparingPicturesDecodesOnlyThoseTheGpuHasNotHadAndOnlyOnce) {
    const MissingLog missing;
    ILibrary& library = Manager::uiLibrary();
    for (const char* name : {"drawn", "waiting"})
        library.addTexture(name, Texture::fromFile(undecodablePictureFile(2, 2)));
    library.getTexture("drawn")->page()->releasePixels();  // as the renderer does once it has uploaded a page
    // One entry in total: "drawn" has given up its pixels, "absent" is not in the library, and the
    // second call finds "waiting" already done.
    library.prepare({"drawn", "waiting", "absent"});
    library.prepare({"waiting"});
    EXPECT_EQ(missing.entries.size(), 1u);
}

TEST_F(LibraryTest, CallersOfOneResourceShareItsLoad) {
    GameLibrary& library = Manager::formationLibrary();
    files::write(folder / "regions.xml", atlasFile({"frame"}));
    std::vector<GameLibrary::Resource> heard;
    const auto ask = [&] {
        return library.getResource("fx", picture("sheet.atf"), folder / "regions.xml",
                                   detached([&](const GameLibrary::Resource& asset) { heard.push_back(asset); }));
    };
    // Nothing is loaded yet, so the caller gets an empty resource now and the atlas later through
    // its callback.
    EXPECT_EQ(ask(), GameLibrary::Resource{});
    ask();
    loop.advance(200);

    const GameLibrary::Resource atlas = library.getTextureAtlas("fx");
    EXPECT_TRUE(library.getTextureAtlasItem("fx", "frame"));
    // Both callbacks receive the one atlas that the library holds, not a copy each.
    EXPECT_EQ(heard, (std::vector{atlas, atlas}));
    // Once loaded, the atlas is returned by the call itself.
    EXPECT_EQ(ask(), atlas);
}

TEST_F(LibraryTest, ALeavingScreenSparesWhatTheIncomingOneNames) {
    ILibrary& library = Manager::uiLibrary();
    for (const char* name : {"shared", "own", "base"}) {
        library.addTextureAtlas(name, make<TextureAtlas>(Texture::fromFile(pictureFile(2, 2)), atlasFile({})));
    }
    // "base" is in neither list, so no screen's departure may free it.
    auto& table = hub<ReleaseTable>();
    table.add("Old", {.atlases = {"shared", "own"}});
    table.add("New", {.atlases = {"shared"}});

    // The second argument names the incoming screens. Here the screen follows itself, so its own
    // list protects everything it would free.
    table.release("Old", {"Old"}, library);
    EXPECT_TRUE(library.getTextureAtlas("own"));
    // "New" lists "shared" but not "own", so only "own" goes.
    table.release("Old", {"New"}, library);
    EXPECT_FALSE(library.getTextureAtlas("own"));
    EXPECT_TRUE(library.getTextureAtlas("shared"));
    // A screen without a list frees nothing. The event for "New" then frees "shared", as no
    // incoming screen is named to protect it.
    facade.send(MEDIATOR_REMOVE, "Unlisted");
    facade.send(MEDIATOR_REMOVE, "New");
    EXPECT_FALSE(library.getTextureAtlas("shared"));
    EXPECT_TRUE(library.getTextureAtlas("base"));
}

TEST_F(LibraryTest, TheFormationPopupsFreeTheirArtAndKeepTheSlideSound) {
    ILibrary& library = Manager::uiLibrary();
    for (const auto name : {MediatorEvent::FormationMediator.name, MediatorEvent::BarrierFormationMediator.name}) {
        // Added anew on each pass, because the pass before has freed the atlas.
        library.addTextureAtlas("embattle", make<TextureAtlas>(Texture::fromFile(pictureFile(2, 2)), atlasFile({})));
        library.addSound("interface2", make<Sound>(soundFile(10)));
        facade.send(MEDIATOR_REMOVE, std::string(name));
        EXPECT_FALSE(library.getTextureAtlas("embattle")) << name;
        // The qualified call goes to the base class's own lookup and bypasses an override in the
        // library.
        EXPECT_TRUE(library.AssetStore::getSound("interface2")) << name;
    }
}

}  // namespace
}  // namespace velmor
