/*
 * Checks which of two copies of a file is served, the shipped or the stored one, and how a
 * download list reports its progress. The first test writes files and version lists into a
 * temporary device's folders, then looks paths up; the second fetches a file from a local server
 * and lets the loop play out the progress events.
 */
#include <gtest/gtest.h>

#include "core/resource/FileDirectory.h"
#include "core/resource/FlashError.h"
#include "core/resource/GetResourcePath.h"
#include "core/resource/LoadList.h"
#include "core/resource/Loader.h"
#include "devserver/DevServer.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "support/TestDevice.h"

namespace velmor {
namespace {

using namespace platform;

TEST(GetResourcePath, ServesTheNewerCopyAndReportsAFileThatIsNowhere) {
    Loop loop;
    const auto stage = make<Stage>();
    std::vector<std::string> reports;
    loop.listen(*stage, FLASH_ERROR, [&](const std::string& text) { reports.push_back(text); });
    const TestDevice device;
    FileDirectory::init();
    // Versions compare as numbers: "stale" is 10 shipped against 9 stored, and as text "10" would
    // come before "9". "lost" is also newer as shipped, but that file is never written, so the
    // stored copy has to serve.
    files::write(FileDirectory::ASSETS + "/md5.json", R"({"equal":"9","stale":"10","lost":"10","copied":"9"})");
    files::write(FileDirectory::STORAGE_ASSETS + "/md5.json", R"({"equal":"9","stale":"9","lost":"9","copied":"9"})");
    for (const char* name : {"/equal", "/stale", "/unlisted", "/copied"})
        files::write(FileDirectory::ASSETS + name, "shipped");
    for (const char* name : {"/equal", "/stale", "/unlisted", "/lost"})
        files::write(FileDirectory::STORAGE_ASSETS + name, "stored");
    // Comes after the writes, since the lookups below depend on the versions it reads.
    GetResourcePath::readManifests();

    // With equal versions, or none listed, the stored copy wins if it exists; "copied" has no
    // stored file and falls back to the shipped one.
    const std::map<std::string, std::string> cases{
        {"equal", "stored"}, {"stale", "shipped"}, {"lost", "stored"}, {"copied", "shipped"}, {"unlisted", "stored"}};
    for (const auto& [name, copy] : cases)
        EXPECT_EQ(files::read(GetResourcePath::getFile("assets/" + name)), copy) << name;

    // Both entries come back empty, but only the path that names something is reported; the empty
    // path passes in silence.
    EXPECT_EQ(GetResourcePath::getFileList({"", "assets/none"}), std::vector<std::string>(2));
    EXPECT_EQ(reports, std::vector<std::string>{"assets/none  找不到地址"});
}

TEST(LoadList, ClimbsInStepsOfFiveAndCompletesOnce) {
    Loop loop;
    const TempFolder assets;
    files::write(assets / "file", "content");
    devserver::DevServer server({.assetsFolder = assets / ""}, {});

    LoadList list;
    std::vector<double> shown;
    int completions = 0;
    loop.listen(list, LoadEvent::LOAD_PROCESS, [&](const LoadProgress& step) { shown.push_back(step.loadedBytes); });
    loop.listen(list, LoadEvent::LOAD_COMPLETE, [&] { ++completions; });
    const auto loader = make<Loader>();
    loader->get(server.backend().addresses().resources + "file");
    list.add(loader, "file");
    list.start();
    // Lets the request finish before the loop advances, so the steps shown afterwards do not
    // depend on network timing.
    server.settle();
    loop.advance(1000);

    EXPECT_EQ(loader->data(), "content");
    // Twenty steps of 5 climb to 100, although the file holds only 7 bytes.
    ASSERT_EQ(shown.size(), 20u);
    EXPECT_EQ(shown.front(), 5);
    EXPECT_EQ(completions, 1);
    // Once completion has been announced, the check no longer answers true, so a listener is not
    // told twice.
    EXPECT_FALSE(list.checkLoadComplete());
}

}  // namespace
}  // namespace velmor
