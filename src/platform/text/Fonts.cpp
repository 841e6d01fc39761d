/*
 * Keeps the fonts in one process-wide registry, which owns the device font but only observes the
 * bitmap fonts.
 */
#include "platform/text/Fonts.h"

#include <map>

#include "platform/text/DeviceFont.h"

namespace platform::fonts {
namespace {

struct Registry {
    std::shared_ptr<DeviceFont> device;
    std::map<std::string, std::weak_ptr<const BitmapFont>, std::less<>> bitmaps;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void loadDeviceFont(const std::string& path) {
    // The font is constructed before the assignment, so a load that throws leaves the earlier one
    // in place.
    registry().device = std::make_shared<DeviceFont>(path);
}

std::shared_ptr<DeviceFont> deviceFont() {
    return registry().device;
}

void registerBitmapFont(const std::string& name, const std::shared_ptr<const BitmapFont>& font) {
    registry().bitmaps[name] = font;
}

std::shared_ptr<const BitmapFont> bitmapFont(std::string_view name) {
    const auto found = registry().bitmaps.find(name);
    // An entry whose font is gone stays in the map and locks to null, like an unknown name.
    return found == registry().bitmaps.end() ? nullptr : found->second.lock();
}

}  // namespace platform::fonts
