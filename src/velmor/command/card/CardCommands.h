#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/CardEvent.h"

namespace velmor {

/// Fills the collection and the team at role login, after the items, the role and the equipment.
class InitCardListCommand : public VelmorCommand {
public:
    void execute(const CardLoginData& login);
};

/// Applies a reply's section {add: {Id: record}, del: {key: Id}, update: {Id: {index: value}}}, in that order.
class UpdateCardDataCommand : public VelmorCommand {
public:
    void execute(const Value& section);
};

class LockCommand : public VelmorCommand {
public:
    void execute(const Value& reply);
};

class UnlockCommand : public VelmorCommand {
public:
    void execute(const Value& reply);
};

/// The reply's card section has already brought the learned skill.
class StudyBuffSkillCommand : public VelmorCommand {
public:
    void execute() {}
};

}  // namespace velmor
