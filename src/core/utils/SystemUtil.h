#pragma once

#include <string>

namespace velmor::SystemUtil {

/// Hands the memory that has been freed back to the system. Worth doing after much art has been released.
void doClearance() noexcept;

/// "1.5M" from one megabyte up, and whole kilobytes below it: "1023K".
std::string getFileSize(double bytes);

}  // namespace velmor::SystemUtil
