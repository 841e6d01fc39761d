#include <gtest/gtest.h>

#include "support/TestDevice.h"

namespace platform {
namespace {

// Addresses come from the server, and the desktop's opener would also start a local file or program.
TEST(DesktopDevice, OpensOnlyWebAddresses) {
    TestDevice device;
    for (const char* address : {"file:///bin/sh", "/usr/bin/xterm", "--help", "javascript:alert(1)", ""}) {
        EXPECT_THROW(device.openUrl(address), std::invalid_argument) << address;
    }
}

}  // namespace
}  // namespace platform
