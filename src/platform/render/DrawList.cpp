/*
 * Empties draw lists and compares them, the vertices as raw bytes.
 */
#include "platform/render/DrawList.h"

#include <cstring>

namespace platform {

static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Rgba), "vertices are compared as bytes");

void DrawList::clear() {
    vertices.clear();
    steps.clear();
}

bool DrawList::operator==(const DrawList& other) const {
    if (vertices.size() != other.vertices.size() || steps != other.steps) return false;
    // An empty vector may have a null data pointer, which `memcmp` must not be given.
    return vertices.empty() ||
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

}  // namespace platform
