/*
 * Builds the client's parts on one another and works out which area of the stage can be seen.
 */
#include "drive/Client.h"

namespace drive {
namespace {

// Fixed, so that the loop is seeded alike in each run.
constexpr std::uint64_t kSeed = 1;

}  // namespace

Client::Client(const ClientOptions& options, platform::Ref<platform::Clock> clock)
    : loop_(std::move(clock), kSeed),
      device_(options.device),
      window_(options.window),
      channel_(window_.stage(), options.account),
      app_(window_, options.gateway) {}

Scene Client::scene() const {
    platform::Stage& stage = window_.stage();
    const Rect viewport = window_.viewport();
    const double scale = stage.pixelScale();
    // The whole window in stage units: at scale 2, a viewport 100 pixels in begins the screen at
    // -50.
    const Rect screen{-viewport.x / scale, -viewport.y / scale, window_.size().width / scale,
                      window_.size().height / scale};
    return {stage, screen.intersected(stage.localBounds())};
}

}  // namespace drive
