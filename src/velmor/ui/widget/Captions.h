#pragma once

#include <string>
#include <string_view>

/// How every screen words a figure.
namespace velmor::ui {

/// "Caption: ", and the value if there is one.
std::string captioned(int captionId, std::string_view value = {});
std::string captioned(int captionId, int value);
/// "3/10".
std::string outOf(int part, int whole);

}  // namespace velmor::ui
