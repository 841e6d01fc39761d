#pragma once

#include <cstddef>

namespace platform::network {

/// Moves what bytes can move without waiting, and returns how many transfers still wait for a peer: unanswered HTTP
/// requests, connection attempts and unsent socket data. It runs no callback; those wait for the next frame.
///
/// Whoever runs the loop on a virtual clock holds the clock back until this is 0, or every time-out would expire.
std::size_t transfersInFlight();

/// Something that `transfersInFlight` looks after for as long as it exists.
class Source {
public:
    Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    virtual ~Source();

    /// Moves bytes and returns the number of its transfers in flight.
    virtual std::size_t pump() = 0;
};

}  // namespace platform::network
