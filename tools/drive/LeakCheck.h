#pragma once

#include <functional>

#include "drive/Session.h"

namespace drive {

/// Plays a round so many times. Throws `Failure` when more is alive after the last than after the first.
void checkForLeaks(Session& session, int rounds, const std::function<void()>& playRound);

}  // namespace drive
