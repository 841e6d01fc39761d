#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// Gives the back easings an overshoot of a tenth of the way.
constexpr double kOvershoot = 1.70158;

double backIn(double time) {
    return time * time * ((kOvershoot + 1) * time - kOvershoot);
}

}  // namespace

double eased(Ease ease, double time) {
    const double left = 1 - time;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::QuadOut: return 1 - left * left;
        case Ease::InOut: return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
        case Ease::SineIn: return 1 - std::cos(time * std::numbers::pi / 2);
        case Ease::BackIn: return backIn(time);
        case Ease::BackOut: return 1 - backIn(left);
    }
    return time;
}

}  // namespace platform
