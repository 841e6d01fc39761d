#include "core/Manager.h"
#include "core/text/Langage.h"
#include "velmor/facade/WholeApp.h"

namespace velmor {
namespace {

// An app upgrade ships newer files than an earlier update downloaded, and a download may be damaged. The start-up
// loads come before the update, and must already prefer the newer copy and pass over a damaged one.
TEST(Facade_ANDROID, TheStartUpReadsTheShippedTextsOverAnOlderOrDamagedDownload) {
    const struct {
        const char* storedTime;
        const char* storedTable;
    } cases[] = {{"1", "2018,Stale"}, {"2000000000", "2018,Stale\r\n2,one, two"}};
    for (const auto& [storedTime, storedTable] : cases) {
        SCOPED_TRACE(storedTable);
        WholeApp whole([&](const std::string& storage) {
            files::write(storage + "/assets/md5.json", fmt::format(R"({{"config/language.dat":"{}"}})", storedTime));
            files::write(storage + "/assets/config/language.dat", storedTable);
        });
        for (const double end = whole.loop.now() + 5000; !Manager::language() && whole.loop.now() < end;
             whole.loop.step()) {
            whole.server.settle();
        }

        ASSERT_TRUE(Manager::language());
        EXPECT_NE(tr(2018), "Stale");
        EXPECT_FALSE(tr(2018).empty());
    }
}

}  // namespace
}  // namespace velmor
