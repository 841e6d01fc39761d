#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/formation/FormationObj.h"

namespace velmor::model {

class RoleObj;

/// Keeps the player's team, its sums and its captain. It takes the server's word for what may be placed.
class Formation : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Formation";

    /// Starts a new record; whoever holds the old one hears no more from it.
    void removeAll() override;

    void setPlayerRoleObj(Ref<RoleObj> player) { player_ = std::move(player); }
    const Ref<FormationObj>& formationObj() const { return team_; }

    /// Replaces the team. Each card stands at its own `Position`.
    void initFormationList(CardObjList cards);
    /// Stops following the members; the lists stay.
    void removeFormatinList();
    /// For a helping friend's card. Neither does anything a second time.
    void addFormationCardObj(const Ref<CardObj>& card);
    void removeFormationCardObj(const std::string& id);

    /// Throws when the card is no member.
    void setFormationPosition(const std::string& id, int position);
    /// Moves a member, exchanging it with whoever stands there. Does nothing when `oldPosition` is empty.
    void adjustCardPosition(int oldPosition, int newPosition);

    /// Both are null when there is no such member.
    Ref<CardObj> getCardObjByPostiton(int position) const { return lookUp(team_->cardPositionList, position); }
    Ref<CardObj> getCardObjById(const std::string& id) const { return lookUp(team_->CardDict, id); }

private:
    void follow(CardObj& member);
    void place(const Ref<CardObj>& member, int position);
    void setCaptain(const Ref<CardObj>& member);
    void updateSums();

    Ref<FormationObj> team_ = make<FormationObj>();
    Ref<RoleObj> player_;
};

}  // namespace velmor::model
