#pragma once

/// Counts the objects that exist, of the kinds that a leak would pile up. Only for the loop's thread.
namespace platform::census {

inline int displayObjects = 0;
inline int listeners = 0;
inline int tweens = 0;
inline int texturePages = 0;

/// A member by which its object is counted.
template <int& count>
struct Entry {
    Entry() { ++count; }
    Entry(const Entry&) : Entry() {}
    Entry& operator=(const Entry&) = default;
    ~Entry() { --count; }
};

}  // namespace platform::census
