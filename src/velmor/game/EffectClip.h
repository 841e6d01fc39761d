#pragma once

#include "core/Platform.h"
#include "platform/display/MovieClip.h"

namespace velmor::game {

/// The name of an effect or a sound that a table row does not have.
inline constexpr std::string_view kNoEffect = "0";

bool isEffectLoaded(std::string_view atlas);
/// An untouchable clip of an effect atlas of the combat library. Without the atlas it shows nothing, but still
/// completes.
Ref<MovieClip> makeEffectClip(std::string_view atlas, double fps);
/// Reads a table's "x|y".
Point readOffset(std::string_view offset);

}  // namespace velmor::game
