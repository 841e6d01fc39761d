#pragma once

#include "devserver/role/Holdings.h"

namespace devserver {

/// The fields of a piece's record, in order.
enum class PieceField { Eid, Exp, IsUse, IsLock, Position };

/// A role's equipment. `Cards` puts it on and takes it off.
class Equipment : public Holdings {
public:
    explicit Equipment(const Role& role) : Holdings(role, "equipment") {}

    Value get(const Value& id, PieceField field) const { return record(id)[static_cast<int>(field)]; }
    void set(const Value& id, PieceField field, Value value) {
        setField(id, static_cast<int>(field), std::move(value));
    }

    /// Puts a new piece into the first free cell and returns its Id.
    std::string add(const Value& definitionId);
    /// Refuses the call for a piece that is worn or locked.
    void remove(const Value& id);

    /// The Id of the piece in that cell of the bag, or the empty text.
    std::string inCell(int cell) const;
    /// Refuses the call when the bag is full.
    int freeCell() const;

    int level(const Value& id) const;
    /// See `statsAt`.
    Value stats(const Value& id) const;
};

}  // namespace devserver
