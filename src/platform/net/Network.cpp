/*
 * Keeps a list of the sources that exist, which enter and leave it in their constructor and
 * destructor, and pumps them all to add up their transfers.
 */
#include "platform/net/Network.h"

#include <vector>

namespace platform::network {
namespace {

std::vector<Source*> sources;

}  // namespace

Source::Source() {
    sources.push_back(this);
}

Source::~Source() {
    std::erase(sources, this);
}

std::size_t transfersInFlight() {
    std::size_t count = 0;
    for (Source* source : sources) count += source->pump();
    return count;
}

}  // namespace platform::network
