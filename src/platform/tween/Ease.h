#pragma once

namespace platform {

enum class Ease { Linear, QuadOut, InOut, SineIn, BackIn, BackOut };

/// How far a move has come when the share `time` (0 to 1) of its duration has passed.
double eased(Ease ease, double time);

}  // namespace platform
