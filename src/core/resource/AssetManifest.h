#pragma once

#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace velmor {

/// The "md5.json" of an assets folder, as it was when read: the version time of each file, by its path in the folder.
class AssetManifest {
public:
    static constexpr std::string_view kUpdateTime = "updateTime";
    static constexpr std::string_view kNoticeTime = "noticeTime";

    static std::string pathIn(const std::string& folder);
    /// A manifest that is missing or unreadable is empty.
    static AssetManifest read(const std::string& folder);
    /// Sets one key in the folder's manifest on disk, at once and atomically.
    static void record(const std::string& folder, std::string_view key, const std::string& value);

    const platform::Value& operator[](std::string_view key) const { return times_[key]; }
    /// Whether the key is listed with that time, as a number or as its text.
    bool lists(std::string_view key, const platform::Value& time) const;
    /// When the last asset update was completed, or 0.
    int updateTime() const { return times_[kUpdateTime].asInt(); }

private:
    platform::Value times_;
};

}  // namespace velmor
