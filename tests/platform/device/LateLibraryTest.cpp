#include "platform/device/LateLibrary.h"

#include <gtest/gtest.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<int> loads = 0;

int loadCounted() {
    return ++loads;
}

int loadBroken() {
    throw std::runtime_error("cannot load it");
}

TEST(LateLibrary, LoadsOnceWhetherAheadOrWhenFirstAskedAndABrokenOneFailsEachAsking) {
    LateLibrary<int> ahead(loadCounted);
    ahead.loadAhead();
    ahead.loadAhead();
    EXPECT_EQ(ahead.get(), 1);
    LateLibrary<int> asked(loadCounted);
    EXPECT_EQ(asked.get(), 2);
    EXPECT_EQ(asked.get(), 2);
    EXPECT_EQ(loads, 2);

    LateLibrary<int> broken(loadBroken);
    broken.loadAhead();
    EXPECT_THROW(broken.get(), std::runtime_error);
    EXPECT_THROW(broken.get(), std::runtime_error);
    EXPECT_THROW(LibraryFile("libnothing-at-all.so.0"), std::runtime_error);
}

}  // namespace
}  // namespace platform
