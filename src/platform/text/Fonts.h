#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class BitmapFont;
class DeviceFont;

/// The fonts that texts draw with.
namespace fonts {

/// The application calls this once at start-up. Throws `std::runtime_error` when the file is missing or is no font.
void loadDeviceFont(const std::string& path);
/// Null until one is loaded.
std::shared_ptr<DeviceFont> deviceFont();

/// Makes `font` known under `name` for as long as something else, usually an asset store, keeps it.
void registerBitmapFont(const std::string& name, const std::shared_ptr<const BitmapFont>& font);
/// Null when no bitmap font has that name.
std::shared_ptr<const BitmapFont> bitmapFont(std::string_view name);

}  // namespace fonts
}  // namespace platform
