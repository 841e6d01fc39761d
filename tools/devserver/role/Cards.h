#pragma once

#include "devserver/role/Holdings.h"

namespace devserver {

/// Definitions of this Type and above are pets, which do not fight.
inline constexpr int kFirstPetType = 3;

/// The fields of a card's record, in order. A slot holds a piece's Id or "0".
enum class CardField {
    Cid,
    Exp,
    IsUse,
    IsLock,
    BuffId,
    IsCaptain,
    CaptainBuffId,
    Head,
    Chest,
    Leg,
    Foot,
    Hand,
    Weapon
};

/// The record of a card at that level, which may be nobody's, such as a monster's.
Value cardRecord(const Tables& tables, const Value& definitionId, int level);
/// The level that a card's record has reached, and its stats there without equipment (see `statsAt`).
int cardLevel(const Tables& tables, const Value& record);
Value cardStats(const Tables& tables, const Value& record);

/// A role's cards and team. The role's Captain and Combat follow them.
class Cards : public Holdings {
public:
    explicit Cards(const Role& role) : Holdings(role, "card") {}

    Value get(const Value& id, CardField field) const { return record(id)[static_cast<int>(field)]; }
    void set(const Value& id, CardField field, Value value);

    /// Returns the new card's Id. Level 0 is the definition's drop level. A full bag takes it all the same.
    std::string add(const Value& definitionId, int level = 0);
    /// Refuses the call for a card that is in the team, locked or wearing equipment.
    void remove(const Value& id);
    /// Refuses the call when the bag is full.
    void requireRoom() const;

    int level(const Value& id) const;
    /// With what it wears.
    Value stats(const Value& id) const;

    /// Puts a piece of the bag into the slot of its Type; what was there takes its cell.
    void wear(const Value& id, const Value& pieceId);
    /// Into that cell of the bag when it is free, else into the first that is.
    void takeOff(const Value& id, const Value& pieceId, int cell);
    /// Piece Id to record.
    Value wornPieces(const Value& id) const;

    /// Position to Id.
    Value team() const { return Value::map(role_.state("team").entries()); }
    /// Refuses the call for a team that the rules do not allow. When the captain leaves, the first member takes over.
    void setTeam(const Value& idsByPosition);
    std::string captain() const;
    /// Refuses the call for a card that cannot fight. It need not be in the team yet: the client saves that afterwards.
    void setCaptain(const Value& id);

private:
    void checkTeam(const Value& idsByPosition) const;
    void updateRole();
};

}  // namespace devserver
