#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Painter.h"

namespace pack {

/// One file of the assets folder.
struct Output {
    /// Changes whenever the file's bytes would.
    std::string digest;
    std::vector<const Picture*> pictures;
    /// Makes the bytes from the painted `pictures`.
    std::function<std::string(const std::vector<Image>&)> make;
    bool isWorthCaching = true;

    static Output of(std::string bytes);
};

/// By path under the assets folder.
using Outputs = std::map<std::string, Output>;

/// Paints and encodes on every core, and takes from the cache what any earlier run has made.
class Workshop {
public:
    Workshop(std::filesystem::path cache, const Typefaces& typefaces) : cache_(std::move(cache)), painter_(typefaces) {}

    std::vector<Image> paint(const std::vector<const Picture*>& pictures) const;
    void write(const Outputs& outputs, const std::filesystem::path& folder) const;

private:
    Image paint(const Picture& picture) const;

    std::filesystem::path cache_;
    Painter painter_;
};

}  // namespace pack
