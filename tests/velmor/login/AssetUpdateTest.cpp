/*
 * Checks the update that runs between login and the server list. LOAD_ASSETS makes the game ask
 * the server which files changed, download and verify them, store them with a manifest, and then
 * request the servers. Tests publish files or order faults through server.control, may alter the
 * version reply through amend, run an update, and inspect alerts, server calls and the disk. The
 * isLoadAssets flag ends the checking, so a test that wants another check after a successful
 * update has to clear it.
 */
#include <limits>

#include "core/Manager.h"
#include "core/resource/FlashError.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "platform/storage/Md5.h"
#include "platform/value/Json.h"
#include "support/TestAssets.h"
#include "velmor/command/login/UpdateEntry.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/login/LoginRoadTest.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

class AssetUpdate : public LoginRoadTest {
protected:
    // The base class is built before this class's members, so servicesOf may only keep the
    // pointer. The hook reads amend later, when a version check is answered.
    AssetUpdate() : LoginRoadTest(servicesOf(this)) {
        Config::RES_URL = server.backend().addresses().resources;
        Config::TOKEN = "veteran";
        Config::LANDING = "QN";
        facade.listen(*stage, FLASH_ERROR, [this](const std::string& text) { reports.push_back(text); });
    }

    /// As after a start of the app: all that an unfinished update leaves behind is on the disk.
    void update() {
        // Repeated calls share the storage folder, which is how a later update finds the files of
        // an interrupted one.
        facade.send(LOAD_ASSETS);
        play();
    }

    static AssetManifest manifest() { return AssetManifest::read(FileDirectory::STORAGE_ASSETS); }
    static int shippedTime() { return AssetManifest::read(FileDirectory::ASSETS).updateTime(); }
    static std::optional<std::string> stored(std::string_view path) {
        return files::read(files::join(FileDirectory::STORAGE_ASSETS, path));
    }
    model::StaticObj& flags() { return *facade.proxy<model::StaticData>().staticObj(); }
    /// Changes a field of the first entry of every version check from now on.
    void tamper(std::string field, Value value) {
        // The captures are copies, so the caller's values need not outlive the call. Replacing
        // amend also discards an earlier change instead of adding to it.
        amend = [=](Value& reply) { reply.edit("upadteData").editList().at(0).set(field, value); };
    }

    std::function<void(Value&)> amend = [](Value&) {};
    std::vector<std::string> reports;

private:
    static devserver::Services servicesOf(AssetUpdate* test) {
        devserver::Services services = devserver::allServices();
        services.after(Protocol_AMF::getVersion, [test](devserver::Call&, Value& reply) { test->amend(reply); });
        return services;
    }
};

TEST_F(AssetUpdate, WithNothingNewReadsTheTablesOnceAndAsksForTheServers) {
    const auto& progress = record(MAIN_LOADING_PROESS_VIEW);
    Config::VERSION = "2.13.7.1";
    update();
    EXPECT_EQ(json::write(Value::list(calls("config.getVersion"))),
              fmt::format(R"([["p_kr_qn_android",3,"1136x640",{},"2137.1"]])", shippedTime()));
    EXPECT_EQ(Config::PORT, server.backend().addresses().socketPort);
    EXPECT_TRUE(flags().isLoadAssets && flags().isShowNotice);
    EXPECT_TRUE(progress.empty());

    // The flag is now set, so this run skips the version check and goes straight to the server
    // list, which is then asked for twice in total.
    update();
    EXPECT_EQ(calls("config.getVersion").size(), 1u);
    EXPECT_EQ(calls("user.getServerList"), Value::List(2, Value::list({"veteran", "QN"})));
}

TEST_F(AssetUpdate, KeepsEachVerifiedFileAndResumesAfterAnInterruption) {
    // The two faults strike in different runs: the shortened a/2 stops the first, the failed a/3
    // the second.
    for (const char* line : {"publish a/1 one", "publish a/2 two", "publish a/3 three", "truncate a/2", "fail a/3"}) {
        server.control(line);
    }
    update();
    expectAlert(AlertEvent::EXIT, tr(3666, "2"));
    // The report carries the checksum of what did arrive: "two" was cut down to "t".
    EXPECT_EQ(reports, std::vector{tr(3666, "2    md5=" + md5Hex("t"))});
    EXPECT_EQ(stored("a/1"), "one");
    EXPECT_EQ(stored("a/2"), std::nullopt);

    update();
    expectAlert(AlertEvent::EXIT, tr(2018));
    // The manifest's time stays behind until the whole update is in. Moving it earlier would make
    // the next version check pass over the files still missing.
    EXPECT_EQ(manifest().updateTime(), shippedTime());
    EXPECT_FALSE(flags().isLoadAssets || flags().isShowNotice);

    // Recorded from here on, so the counts below belong to the third run alone.
    const auto& progress = record(MAIN_LOADING_PROESS_VIEW);
    update();
    // The first file was fetched once and the second twice, as its first copy was refused. Only
    // a/3 is left for this run, hence one file of one.
    EXPECT_EQ(calls("a/1").size(), 1u);
    EXPECT_EQ(calls("a/2").size(), 2u);
    EXPECT_EQ(files::read(GetResourcePath::getFile("assets/a/3")), "three");
    EXPECT_EQ(manifest().updateTime(), manifest()["a/3"].asInt());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().filesDone, 1);
    EXPECT_EQ(progress.back().filesTotal, 1);
    EXPECT_TRUE(flags().isLoadAssets);
}

TEST_F(AssetUpdate, AfterAnAppUpgradeTheCommonArtFetchedInTheSameRunIsUsedAtOnce) {
    // The stored manifest is older than the shipped one and lists an atlas that is not on the
    // disk, as an earlier installation might leave it.
    files::write(files::join(FileDirectory::STORAGE_ASSETS, "md5.json"),
                 R"({"updateTime": "1", "image/goods/goods.xml": "1"})");
    server.control("publish image/goods/goods.xml " + atlasFile({"fresh_goods"}));
    update();
    EXPECT_EQ(stored("image/goods/goods.xml"), atlasFile({"fresh_goods"}));
    // Finding the new region in the UI library shows that the fresh file was read in this run,
    // without a restart.
    EXPECT_TRUE(Manager::uiLibrary().getLibrary("fresh_goods"));
    EXPECT_TRUE(flags().isLoadAssets);
}

TEST_F(AssetUpdate, NeverWritesOutsideTheUpdateFolder) {
    server.control("publish evil bytes");
    // One path climbs out of the folder and another is absolute. Both are refused with the same
    // alert as a damaged file.
    for (const std::string& path : {std::string("../evil"), storage / "files/evil", std::string()}) {
        tamper("path2", path);
        update();
        expectAlert(AlertEvent::EXIT, tr(3666, "evil"));
        EXPECT_FALSE(files::exists(storage / "files/evil"));
    }
    // One report for each of the three paths tried.
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(AssetUpdate, KeepsItsOwnFilesAndEveryFolderThatItReadsFrom) {
    server.control("publish a/1 one");
    update();
    // The first update succeeded and set the flag; without this the updates below would not ask
    // for a version.
    flags().isLoadAssets = false;
    files::write(FileDirectory::errorLog(), "errors");
    const AssetManifest before = manifest();

    server.control("publish evil bytes");
    // Keeps just the newest entry, the one for "evil", so that the path set below belongs to it
    // and not to a/1.
    amend = [](Value& reply) { reply.set("upadteData", Value::list({reply["upadteData"].items().back()})); };
    // The list covers the manifest and the error log, also in a roundabout spelling, a key of the
    // manifest itself, folders that hold files, and a path that would turn a table into a folder.
    for (const char* path :
         {"md5.json", "./log.json", "updateTime", "config", "a/../config/", "image", "a", "config/card.dat/evil"}) {
        SCOPED_TRACE(path);
        // The previous hook is copied into the new one because it has to run first: it cuts the
        // list down to the entry that is then renamed.
        amend = [path, last = amend](Value& reply) {
            last(reply);
            reply.edit("upadteData").editList().at(0).set("path2", path);
        };
        update();
        expectAlert(AlertEvent::EXIT, tr(3666, "evil"));
        // A refused file must leave the record as it was: a/1 stays listed at its time and the
        // update time does not move.
        EXPECT_TRUE(manifest().lists("a/1", before["a/1"]));
        EXPECT_EQ(manifest().updateTime(), before.updateTime());
        EXPECT_EQ(stored("log.json"), "errors");
        // Reset after each path, or the hooks would nest one deeper on every pass.
        amend = [](Value& reply) { reply.set("upadteData", Value::list({reply["upadteData"].items().back()})); };
    }
    // No plain file may have taken the place of a folder.
    for (const char* folder : {"config", "image", "a"})
        EXPECT_FALSE(files::exists(files::join(FileDirectory::STORAGE_ASSETS, folder))) << folder;
}

TEST_F(AssetUpdate, StoresTablesAgainAfterAnEarlierUpdateLeftAFileOrAFolderInTheirWay) {
    // A file named "config" blocks the folder that extra.dat needs, so it has to give way.
    files::write(files::join(FileDirectory::STORAGE_ASSETS, "config"), "an earlier update's file");
    server.control("publish config/extra.dat more");
    amend = [](Value& reply) { reply.set("upadteData", Value::list({reply["upadteData"].items().back()})); };
    update();
    EXPECT_EQ(stored("config/extra.dat"), "more");
    EXPECT_TRUE(flags().isLoadAssets);

    // The reverse case: here card.dat is a folder where a file has to go.
    files::write(files::join(FileDirectory::STORAGE_ASSETS, "config/card.dat/evil"), "an earlier update's file");
    // Published without content, the table is served as it was shipped, which is what the last
    // comparison relies on.
    server.control("publish config/card.dat");
    amend = [](Value&) {};
    flags().isLoadAssets = false;
    update();
    EXPECT_EQ(stored("config/card.dat"), files::read(files::join(FileDirectory::ASSETS, "config/card.dat")));
    EXPECT_TRUE(flags().isLoadAssets);
}

TEST_F(AssetUpdate, RefusesASizeThatCountsNoBytes) {
    server.control("publish evil bytes");
    // Sizes come as text, with or without a unit, or as numbers. Three hundred nines make about
    // 1e300, which is finite as a double but far beyond any integer type, so a check for infinity
    // alone would let it through.
    for (const Value& size :
         {Value("NaNK"), Value("infM"), Value(std::string(300, '9')), Value(-300'000), Value("-1"), Value(1e300),
          Value(std::numeric_limits<double>::quiet_NaN()), Value(-std::numeric_limits<double>::infinity())}) {
        SCOPED_TRACE(size.asText());
        tamper("size", size);
        update();
        expectAlert(AlertEvent::EXIT, tr(3666, "evil"));
        // The size is judged before the download, so the server never sees a request for the file.
        EXPECT_TRUE(calls("evil").empty());
    }
}

TEST_F(AssetUpdate, AsksBeforeFetchingMoreThan200KAndStopsForANewFont) {
    server.control("publish font/font_new.fnt glyphs");
    // One byte over the limit: 200 * 1024 = 204800.
    tamper("size", "204801");
    update();
    expectAlert(AlertEvent::WHETHER, tr(3457, "200K"));
    EXPECT_TRUE(calls("font/font_new.fnt").empty());

    // Consent resumes the same update. The font is then stored and the manifest moves on, but the
    // run ends with an exit alert and the flag stays clear.
    alerts.back().onYes();
    play();
    expectAlert(AlertEvent::EXIT, tr(3466));
    EXPECT_GT(manifest().updateTime(), shippedTime());
    EXPECT_FALSE(flags().isLoadAssets);
}

TEST_F(AssetUpdate, InstallsANewTextTable) {
    server.control("publish config/language.dat 3104,Fresh");
    // Exactly 200 * 1024 bytes, which is still fetched without a question: nobody answers one
    // here, and the text arrives. The size is a number this time, not text.
    tamper("size", 204'800);
    update();
    EXPECT_EQ(tr(3104), "Fresh");
}

TEST_F(AssetUpdate, AsksAgainAfterEveryKindOfFailure) {
    // Four faults hit the version check and one the server list, and each is used up by a single
    // call.
    for (const char* line : {"drop config.getVersion", "garble config.getVersion", "refuse config.getVersion -1",
                             "refuse config.getVersion 3002", "fault user.getServerList"}) {
        server.control(line);
    }
    facade.send(LOAD_ASSETS);
    for (std::size_t failures = 1; failures <= 5; ++failures) {
        // A longer run than usual, since a dropped call brings no reply that could end the wait
        // early.
        play(9000);
        // Exactly one new alert per failure. Leaving it is what starts the next attempt;
        // LOAD_ASSETS is sent only once.
        ASSERT_EQ(alerts.size(), failures);
        alerts.back().onLeave();
    }
    play();
    // The faulted request and the one that succeeded.
    EXPECT_EQ(calls("user.getServerList").size(), 2u);
}

TEST_F(AssetUpdate, StopsForAnOutdatedApp) {
    server.control("outdated");
    update();
    expectAlert(AlertEvent::UPDATEGAME, tr(3556));
    EXPECT_EQ(alerts.back().address, server.gateway());
    EXPECT_FALSE(flags().isLoadAssets);
}

TEST_F(AssetUpdate, TakesAnUnreadableManifestForAnEmptyOne) {
    // Cut off in the middle of a key, as by an interrupted write. The shipped time is then used
    // for the version check.
    files::write(AssetManifest::pathIn(FileDirectory::STORAGE_ASSETS), "{\"upd");
    update();
    EXPECT_EQ(calls("config.getVersion").at(0)[3], shippedTime());
    EXPECT_EQ(manifest().updateTime(), shippedTime());
    EXPECT_TRUE(flags().isLoadAssets);
}

TEST_F(AssetUpdate, OnAnUnwritableDiskStopsOnlyForAFileThatItNeeds) {
    files::removeAll(FileDirectory::STORAGE_ASSETS);
    // With a plain file in the folder's place, nothing can be created beneath it.
    files::write(FileDirectory::STORAGE_ASSETS, "a file in the folder's place");
    server.control("publish a/1 one");
    update();
    expectAlert(AlertEvent::EXIT, tr(3666, "1"));

    // With no file to store, the same disk is no obstacle. The single server list call also shows
    // that the failed run did not get that far.
    amend = [](Value& reply) { reply.set("upadteData", Value::list()); };
    update();
    EXPECT_EQ(calls("user.getServerList").size(), 1u);
}

TEST_F(AssetUpdate, OnADesktopWithoutAManifestFillsTheShippedFolderAndNamesAMissingTable) {
    const TestDevice checkout(true);
    // The folders have to be worked out again now that another device is in use.
    FileDirectory::init();
    files::write(FileDirectory::errorLog(), "old");
    // Only a/1 is offered, so it lands in the shipped folder while the tables remain missing, and
    // the alert names name.dat.
    amend = [](Value& reply) { reply.set("upadteData", Value::list({reply["upadteData"].items().back()})); };
    server.control("publish a/1 one");
    update();
    EXPECT_EQ(files::read(FileDirectory::ASSETS + "/a/1"), "one");
    EXPECT_GT(shippedTime(), 0);
    EXPECT_EQ(stored("log.json"), std::nullopt);
    expectAlert(AlertEvent::EXIT, tr(3666, "name.dat"));
}

TEST(UpdateEntry, TakesTheChangedFilesOfThisLanguage) {
    const TempFolder folder;
    // The manifest's times are text while offers come as numbers or text, so "5" and 5 have to
    // count as equal.
    files::write(folder / "md5.json", R"({"same":"5","older":"9","config/name.dat":"5"})");
    const Value offered = json::parse(R"([
        {"name":"a","path2":"same","type":"","time":5}, {"name":"b","path2":"older","type":"","time":"5"},
        {"name":"c","path2":"new","type":"","time":0}, {"name":"name_cn.dat","path2":"x","type":"cn","time":5},
        {"name":"language_cn.dat","path2":"x","type":"cn","time":5}, {"name":"text.atf","type":"kr","time":5},
        {"name":"other.dat","path2":"x","type":"cn","time":5}])");
    std::vector<std::string> paths;
    // "older" is taken although 5 is less than 9: a different time is enough. "new" is taken
    // because it is not listed. The _cn suffix turns name_cn.dat into config/name.dat, which is up
    // to date, and language_cn.dat into config/language.dat, which is not listed. The kr file and
    // other.dat, which lacks the suffix, are left out.
    for (const auto& entry : selectUpdates(offered, AssetManifest::read(folder / ""), "cn"))
        paths.push_back(entry.localPath);
    EXPECT_EQ(paths, (std::vector<std::string>{"older", "new", "config/language.dat"}));
}

}  // namespace
}  // namespace velmor
