/*
 * Finds the two keys around a moment and blends them number by number. The text is taken apart by
 * recursion, first where parts have different keys and then at each separator, until single
 * numbers remain.
 */
#include "Keyframes.h"

#include <algorithm>
#include <cmath>

#include "Scope.h"
#include "Source.h"

namespace pack {
namespace {

// Halfway from "10%,0" to "30%,8" is "20%,4". Equal texts return at once, so they need not be
// numbers.
std::string between(const std::string& from, const std::string& to, double amount) {
    if (from == to) return from;
    if (const size_t cut = from.find_first_of(",x"), otherCut = to.find_first_of(",x");
        cut != from.npos && otherCut != to.npos) {
        return between(from.substr(0, cut), to.substr(0, otherCut), amount) + from[cut] +
               between(from.substr(cut + 1), to.substr(otherCut + 1), amount);
    }
    // One percent sign is enough, so "0" to "50%" still gives a share.
    const bool isShare = from.ends_with('%') || to.ends_with('%');
    const auto number = [](const std::string& text) { return toNumber(replaceAll(text, "%", "")); };
    return formatNumber(std::lerp(number(from), number(to), amount)) + (isShare ? "%" : "");
}

}  // namespace

std::string keyframeValue(const std::string& keys, double time) {
    const std::vector<std::string> frames = split(keys, '>');
    if (frames.size() == 1) return keys;
    const auto commas = [](const std::string& text) { return std::ranges::count(text, ','); };
    if (!std::ranges::all_of(frames, [&](const auto& frame) { return commas(frame) == commas(frames[0]); })) {
        // As in "10>50,20": each part has its own keys.
        const size_t comma = keys.find(',');
        // Halfway through "10>50,20", the first part gives 30 and the second stays 20, so the
        // result is "30,20".
        return keyframeValue(keys.substr(0, comma), time) + "," + keyframeValue(keys.substr(comma + 1), time);
    }
    const double position = time * static_cast<double>(frames.size() - 1);
    // At time 1 there is no key after the last, so the last pair is used with an amount of 1. With
    // three keys, position 2 gives pair 1.
    const size_t before = std::min(static_cast<size_t>(position), frames.size() - 2);
    return between(frames[before], frames[before + 1], position - static_cast<double>(before));
}

}  // namespace pack
