/*
 * Reports missing assets to the trace output and to the loop's listeners.
 */
#include "platform/loop/Diagnostics.h"

#include <fmt/format.h>

#include "platform/loop/Loop.h"

namespace platform {
namespace {

bool tracing = false;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    trace(fmt::format("missing {}: {}", kind, name));
    // `Loop::current` throws when there is no loop, so such a report is only traced.
    if (Loop::exists()) Loop::current().dispatch(MISSING, {std::string(kind), std::string(name)});
}

void trace(std::string_view line) {
    if (tracing) fmt::print(stderr, "{}\n", line);
}

void setTracing(bool on) {
    tracing = on;
}

}  // namespace platform
