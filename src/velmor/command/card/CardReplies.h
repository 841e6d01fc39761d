#pragma once

namespace velmor {

class ReplyTable;

/// The rows of the methods that grow, sell and decompose cards.
void addCardReplies(ReplyTable& replies);

}  // namespace velmor
