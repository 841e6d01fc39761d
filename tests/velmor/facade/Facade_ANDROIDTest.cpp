#include "core/Manager.h"
#include "core/text/Langage.h"
#include "velmor/facade/WholeApp.h"

namespace velmor {
namespace {

// An app upgrade ships newer files than an earlier update downloaded. The start-up loads come before the update,
// and must already prefer the newer copy.
TEST(Facade_ANDROID, TheStartUpReadsTheShippedTextsOverAnOlderDownload) {
    WholeApp whole([](const std::string& storage) {
        files::write(storage + "/assets/md5.json", R"({"config/language.dat":"1"})");
        files::write(storage + "/assets/config/language.dat", "2018,Stale");
    });
    for (const double end = whole.loop.now() + 5000; !Manager::language() && whole.loop.now() < end;
         whole.loop.step()) {
        whole.server.settle();
    }

    ASSERT_TRUE(Manager::language());
    EXPECT_NE(tr(2018), "Stale");
    EXPECT_FALSE(tr(2018).empty());
}

}  // namespace
}  // namespace velmor
