#pragma once

#include "devserver/role/Role.h"

namespace devserver {

/// Adds a notice to a role's message log: the text of that id, about the named role.
void logNotice(const Role& reader, int textId, const Role& about);
/// The latest notices and stored fights, the newest first, as "message.getList" sends them.
Value messagesOf(const Role& role);

}  // namespace devserver
