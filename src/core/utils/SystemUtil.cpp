/*
 * Offers two system helpers: one trims the C library's heap where glibc is used and does nothing
 * elsewhere, the other words a file size.
 */
#include "core/utils/SystemUtil.h"

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/utils/FromatNumber.h"
#include "platform/value/Number.h"

namespace velmor::SystemUtil {

void doClearance() noexcept {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::string getFileSize(double bytes) {
    const double kilobytes = bytes / 1024;
    const double megabytes = kilobytes / 1024;
    if (megabytes >= 1) return FromatNumber::radix(megabytes, 1) + "M";
    // Rounding down keeps 1,048,575 bytes at "1023K" instead of "1024K".
    return platform::numberText(std::floor(kilobytes)) + "K";
}

}  // namespace velmor::SystemUtil
