#pragma once

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// Fills the collection at role login, and lets the cards find what they wear.
class InitEquipListCommand : public VelmorCommand {
public:
    void execute(const Value& records);
};

/// Applies a reply's section {add: {Id: record}, del: {key: Id}, update: {Id: {index: value}}}, in that order.
class UpdateEquipListDataCommand : public VelmorCommand {
public:
    void execute(const Value& section);
};

/// Asks the server to move the unworn pieces into the first cells, in order. They move when it answers.
class CleanupEquipListCommand : public VelmorCommand {
public:
    void execute();
};

/// The screens send their sales themselves.
class SellEquipListCommand : public VelmorCommand {
public:
    void execute() {}
};

}  // namespace velmor
