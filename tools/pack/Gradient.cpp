/*
 * Writes each gradient as a fill whose id holds the whole gradient, and later rebuilds the
 * definitions from the ids found in the markup. Nothing else passes between the two halves, so the
 * format that one writes must be the one that the other splits.
 */
#include "Gradient.h"

#include <fmt/core.h>

#include <set>

#include "Scope.h"
#include "Source.h"

namespace pack {
namespace {

constexpr std::string_view kReference = "url(#gradient-";

/// `id` is the kind and then each stop's place and colour, all joined by underscores.
std::string definition(std::string_view id) {
    const std::vector<std::string> parts = split(id, '_');
    std::string stops;
    // "down_0_ff0000_1_0000ff" has five parts: the kind and two pairs, each of which becomes a
    // stop.
    for (size_t i = 1; i + 1 < parts.size(); i += 2) {
        stops += fmt::format(R"(<stop offset="{}" stop-color="#{}"/>)", parts[i], parts[i + 1]);
    }
    return fmt::format(R"(<{0}Gradient id="gradient-{1}" {2}>{3}</{0}Gradient>)",
                       parts[0] == "radial" ? "radial" : "linear", id, parts[0] == "down" ? R"(x2="0" y2="1")" : "",
                       stops);
}

}  // namespace

std::string gradientFill(std::string_view kind, const std::vector<GradientStop>& stops) {
    if (stops.size() < 2) throw Fault("a gradient needs two colours");
    std::string fill = fmt::format("{}{}", kReference, kind);
    for (size_t i = 0; i < stops.size(); ++i) {
        // Three stops without places fall at 0, .5 and 1. The check above keeps the divisor from
        // being zero.
        const double evenPlace = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
        fill +=
            fmt::format("_{}_{}", formatNumber(stops[i].place.value_or(evenPlace)), stops[i].colour.text().substr(1));
    }
    return fill + ")";
}

std::string gradientDefinitions(std::string_view svg) {
    // A set, so that a gradient used by several shapes is defined once. Its views point into the
    // caller's markup.
    std::set<std::string_view> ids;
    for (size_t found; (found = svg.find(kReference)) != svg.npos;) {
        svg.remove_prefix(found + kReference.size());
        ids.insert(svg.substr(0, svg.find(')')));
    }
    std::string definitions;
    for (const std::string_view id : ids) definitions += definition(id);
    return definitions;
}

}  // namespace pack
