#pragma once

#include "devserver/role/Role.h"

/// A role's mail. Its client learns of new mail with the next reply.
namespace devserver {

/// The mails by id, as "email.getList" sends them.
Value& mailsOf(const Role& role);
/// Delivers {Type, Title, Content, Name}, with `Rid` and `Annex` where there are any, as an unread mail of now.
void sendMail(const Role& receiver, Value mail);
int unreadMailCount(const Role& role);

}  // namespace devserver
