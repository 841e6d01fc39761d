#pragma once

namespace velmor {

class ReplyTable;

/// The rows of the "war" methods and of the leaderboards.
void addPvpReplies(ReplyTable& replies);

}  // namespace velmor
