/*
 * Checks when LateLibrary runs its loader, using loaders that count their runs in one shared
 * counter. The expected numbers therefore depend on the order of the steps below.
 */
#include "platform/device/LateLibrary.h"

#include <gtest/gtest.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<int> loads = 0;

int loadAhead() {
    return ++loads;
}

int loadWhenAsked() {
    return ++loads;
}

int loadBroken() {
    ++loads;
    throw std::runtime_error("cannot load it");
}

TEST(LateLibrary, LoadsOnceWhetherAheadOrWhenFirstAskedAndABrokenOneFailsEachAsking) {
    using Ahead = LateLibrary<int, loadAhead>;
    Ahead::loadAhead();
    Ahead::loadAhead();
    EXPECT_EQ(Ahead::get(), 1);
    using WhenAsked = LateLibrary<int, loadWhenAsked>;
    EXPECT_EQ(WhenAsked::get(), 2);
    EXPECT_EQ(WhenAsked::get(), 2);
    EXPECT_EQ(loads, 2);

    using Broken = LateLibrary<int, loadBroken>;
    // Loading ahead keeps the failure to itself. The two askings that follow both throw, yet the
    // counter rises just once, so the loader is not run again.
    Broken::loadAhead();
    EXPECT_THROW(Broken::get(), std::runtime_error);
    EXPECT_THROW(Broken::get(), std::runtime_error);
    EXPECT_EQ(loads, 3);
    EXPECT_THROW(LibraryFile("libnothing-at-all.so.0"), std::runtime_error);
}

}  // namespace
}  // namespace platform
