/*
 * Loads real files from a temporary device folder through AssetStore and checks what can be found
 * afterwards, what is reported as missing, and in which frame each load ends. Files are queued by
 * path, loadQueue() takes the queue as one load, and the work is done while the loop steps. The
 * later tests cover pictures read again from their files, and how several loads share a frame.
 */
#include "platform/assets/AssetStore.h"

#include <filesystem>
#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/TexturePage.h"
#include "platform/loop/Loop.h"
#include "platform/text/Fonts.h"
#include "support/TestAssets.h"
#include "support/TestDevice.h"

namespace platform {
namespace {

// Members are destroyed in reverse order, so the store goes before the device folder and the loop
// that it works with.
class AssetStoreTest : public testing::Test {
protected:
    void queue(const std::string& name, const std::string& content) {
        files::write(files::join(device.appFolder(), "assets/" + name), content);
        store.enqueue("assets/" + name);
    }
    void startLoad() {
        store.loadQueue(detached([this](double done) { progress.push_back(done); }));
    }
    /// A load of one file, which `finished` names once it is done; `then` runs as it ends.
    void loadAlone(const std::string& name, const std::string& file, std::function<void()> then = {}) {
        queue(name, file);
        store.loadQueue(detached([this, name, then](double done) {
            // Progress is also reported below 1, so only the last report counts as the end.
            if (done < 1) return;
            // Recorded before the follow-up runs, since that may purge the queue or start another
            // load.
            finished.push_back(name);
            if (then) then();
        }));
    }

    Loop loop;
    TestDevice device;
    MissingLog missing;
    AssetStore store;
    std::vector<double> progress;
    std::vector<std::string> finished;
};

TEST_F(AssetStoreTest, MakesTexturesAtlasesFontsAndSoundsFromFilesInAnyOrder) {
    queue("fx.atf", pictureFile(4, 4));
    queue("fx.xml", atlasFile({"step_B", "step_a", "other"}));
    queue("step_c.png", pictureFile(3, 2));
    queue("digits_0.png", pictureFile(8, 8));
    queue("digits.fnt",
          "<font><info size='8'/><common lineHeight='8'/><pages><page file='digits_0.png'/></pages></font>");
    queue("click.mp3", soundFile(50));
    queue("font.css", "");
    startLoad();
    // Asking for a load does nothing at once; the work waits for the loop.
    EXPECT_TRUE(progress.empty());
    loop.advance(200);

    EXPECT_EQ(progress, std::vector{1.0});
    EXPECT_TRUE(missing.entries.empty());
    EXPECT_TRUE(store.getTextureAtlas("fx") && store.getTexture("other") && store.getSound("click"));
    // Pictures that serve as the page of an atlas or a font are not offered as textures of their
    // own.
    EXPECT_FALSE(store.getTexture("fx") || store.getTexture("digits_0"));
    EXPECT_TRUE(fonts::bitmapFont("digits"));
    std::string frames;
    // Atlas regions and single pictures come in one list, sorted without regard to case; by byte
    // value "step_B" would come before "step_a".
    for (const auto& frame : store.getTextures("step_")) frames += frame->name() + " ";
    EXPECT_EQ(frames, "step_a step_B step_c ");

    const auto shown = store.getTexture("step_c");
    store.purge();
    EXPECT_FALSE(store.getTexture("other") || store.getSound("click") || fonts::bitmapFont("digits"));
    // Purging drops the store's own hold, but a texture that is still in use keeps working.
    EXPECT_EQ(shown->width(), 3);
}

TEST_F(AssetStoreTest, ReportsMissingAndBrokenFilesAndStillFinishes) {
    store.enqueue("assets/nowhere.png");
    // Only the first 40 bytes of the picture, so it breaks off early.
    queue("cut.png", pictureFile(64, 64).substr(0, 40));
    queue("noise.mp3", "this is no sound");
    queue("bad.xml", "<TextureAtlas><SubTexture");
    queue("bad.atf", pictureFile(2, 2));
    queue("bad.fnt", "<font");
    queue("good.png", pictureFile(2, 2));
    startLoad();
    loop.advance(200);

    EXPECT_EQ(progress, std::vector{1.0});
    // The absent file, the cut picture, the false sound and the two broken XML files. Two whole
    // pictures remain, yet only one texture is offered.
    EXPECT_EQ(missing.entries.size(), 5u);
    EXPECT_EQ(store.getTextures("").size(), 1u);
}

TEST_F(AssetStoreTest, AStoreThatDecodesOnLoadLeavesOutAPictureThatOnlyDecodingFindsBroken) {
    for (const bool decodesOnLoad : {false, true}) {
        store.purge();
        missing.entries.clear();
        store.setDecodesOnLoad(decodesOnLoad);
        // Looks like a proper picture until its pixels are unpacked. Without decoding on load it
        // therefore passes as a texture and nothing is reported.
        queue("inflates.png", undecodablePictureFile(4, 4));
        startLoad();
        loop.advance(200);
        EXPECT_EQ(missing.entries.size(), decodesOnLoad ? 1u : 0u);
        EXPECT_EQ(store.getTexture("inflates") == nullptr, decodesOnLoad);
    }
}

TEST_F(AssetStoreTest, APictureThatTheGpuHasHadIsReadAgainFromItsFileUnlessTheFileHasChangedOrGone) {
    const auto names = {"kept", "changed", "gone", "resized"};
    for (const std::string name : names) queue(name + ".png", pictureFile(4, 4));
    startLoad();
    loop.advance(200);
    const Rgba loaded = store.getTexture("kept")->page()->pixels().pixel(3, 3);
    // The checks below take an empty pixel as a sign of failure, so the picture itself must not be
    // empty there.
    ASSERT_NE(loaded, Rgba{});
    for (const char* name : names) {
        store.getTexture(name)->page()->decode();
        store.getTexture(name)->page()->releasePixels();  // as the renderer does once it has uploaded a page
    }
    const std::string folder = files::join(device.appFolder(), "assets");
    // Same size as the original, so only the content tells that the file has changed.
    Bitmap(4, 4, Rgba::of(0xFF0000)).savePng(files::join(folder, "changed.png"));
    std::filesystem::remove(files::join(folder, "gone.png"));
    files::write(files::join(folder, "resized.png"), pictureFile(2, 2));
    // Changing the files is not noticed until the pixels are asked for again.
    ASSERT_TRUE(missing.entries.empty());

    EXPECT_EQ(store.getTexture("kept")->page()->pixels().pixel(3, 3), loaded);
    for (const char* name : {"changed", "gone", "resized"}) {
        const Bitmap& pixels = store.getTexture(name)->page()->pixels();
        // The page keeps the size it was loaded with, even for "resized", whose file is now 2 by
        // 2.
        EXPECT_EQ(pixels.width(), 4) << name;
        EXPECT_EQ(pixels.pixel(3, 3), Rgba{}) << name << " is left clear, not drawn from another file";
    }
    EXPECT_EQ(missing.entries.size(), 3u);
}

/// Decodes as they load only the pictures that it expects to show.
class ShowingStore : public AssetStore {
public:
    ShowingStore() { setDecodesOnLoad(true); }
    bool decodesAsItLoads(std::string_view picture) const override { return picture == "shown"; }
};

TEST_F(AssetStoreTest, APictureThatAStoreDoesNotExpectToShowKeepsOnlyItsPathAndIsReadWhenFirstDrawn) {
    ShowingStore showing;
    for (const char* name : {"shown", "unshown", "unshown_later"}) {
        files::write(files::join(device.appFolder(), std::string("assets/") + name + ".png"), pictureFile(4, 4));
        showing.enqueue(std::string("assets/") + name + ".png");
    }
    showing.loadQueue();
    loop.advance(200);
    // Its pixels were not decoded by the load, so this first request reads the file.
    EXPECT_NE(showing.getTexture("unshown")->page()->pixels().pixel(3, 3), Rgba{});

    // Held no longer: a file gone before the first drawing leaves that picture clear, and only that one.
    const std::string folder = files::join(device.appFolder(), "assets");
    for (const char* name : {"shown", "unshown_later"})
        std::filesystem::remove(files::join(folder, name + std::string(".png")));
    // Decoded as it loaded, so it no longer needs its file.
    EXPECT_NE(showing.getTexture("shown")->page()->pixels().pixel(3, 3), Rgba{});
    EXPECT_EQ(showing.getTexture("unshown_later")->page()->pixels().pixel(3, 3), Rgba{});
    EXPECT_EQ(missing.entries.size(), 1u);
}

TEST_F(AssetStoreTest, SpreadsALargeLoadOverFramesAndAPurgeAbandonsIt) {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}) queue(name, soundFile(50'000));
    startLoad();
    loop.step();
    loop.step();
    store.purgeQueue();
    loop.advance(200);
    // Each sound uses up a frame's share, so the two steps finish two of four files. After the
    // purge no further progress is reported, not even an end.
    EXPECT_EQ(progress, (std::vector{0.25, 0.5}));
    EXPECT_FALSE(store.getSound("c"));

    startLoad();  // even an empty queue finishes
    loop.advance(200);
    EXPECT_EQ(progress, (std::vector{0.25, 0.5, 1.0}));
}

TEST_F(AssetStoreTest, ALoadAskedForByATimerOrAsAnotherEndsIsDoneInThatFrame) {
    Owner owner;
    // -1 marks a time that was never set, so a load that does not run cannot pass for one done on
    // time.
    double askedAt = -1;
    double doneAt = -1;
    owner.after(100, [&] {
        askedAt = loop.now();
        loadAlone("first.png", pictureFile(2, 2),
                  [&] { loadAlone("second.png", pictureFile(2, 2), [&] { doneAt = loop.now(); }); });
    });
    loop.advance(200);
    EXPECT_GT(askedAt, 0);
    EXPECT_EQ(doneAt, askedAt);
    EXPECT_TRUE(store.getTexture("first") && store.getTexture("second"));
}

TEST_F(AssetStoreTest, LoadsTakeTheBytesOfAFrameInTurn) {
    loadAlone("small.png", pictureFile(2, 2));
    loadAlone("large.mp3", soundFile(50'000));  // more than a frame's share
    loadAlone("after.png", pictureFile(2, 2));
    loop.step();
    // The large sound is started while some of the share is left and finishes although it exceeds
    // it, so the third load has to wait for the next frame.
    EXPECT_EQ(finished, (std::vector<std::string>{"small.png", "large.mp3"}));
    loop.step();
    EXPECT_EQ(finished, (std::vector<std::string>{"small.png", "large.mp3", "after.png"}));
}

TEST_F(AssetStoreTest, AListenerThatPurgesAsALoadEndsAbandonsTheNextAndCanLoadAnewInThatFrame) {
    loadAlone("first.png", pictureFile(2, 2), [this] {
        // Drops the load that is already waiting behind this one. The load asked for next comes
        // after the purge, so it is kept and ends in the same step.
        store.purgeQueue();
        loadAlone("anew.png", pictureFile(2, 2));
    });
    loadAlone("abandoned.png", pictureFile(2, 2));
    loop.step();
    EXPECT_EQ(finished, (std::vector<std::string>{"first.png", "anew.png"}));
    loop.advance(200);
    // The extra time shows that the abandoned load does not turn up later.
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_FALSE(store.getTexture("abandoned"));
}

}  // namespace
}  // namespace platform
