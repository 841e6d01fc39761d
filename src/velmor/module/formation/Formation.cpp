/*
 * Holds the team as one list with two indexes, by card Id and by position, and keeps its sums and
 * captain in step with the members. Loading, adding and removing bring the sums up to date before
 * they send their event, so listeners read finished totals. Each member is followed for changes to
 * its combat and captain flag, and has to be unfollowed on leaving, or a former member would go on
 * altering the team.
 */
#include "velmor/module/formation/Formation.h"

#include "platform/value/Number.h"
#include "velmor/events/FormationEvent.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::model {

void Formation::removeAll() {
    // Runs while `team_` still holds the old members; once the record is swapped, the list needed
    // to unfollow them is gone.
    removeFormatinList();
    team_ = make<FormationObj>();
    player_ = nullptr;
}

void Formation::initFormationList(CardObjList cards) {
    removeFormatinList();
    team_->CardList = std::move(cards);
    team_->CardDict.clear();
    team_->cardPositionList.clear();
    for (const auto& member : team_->CardList) {
        team_->CardDict[member->Id] = member;
        team_->cardPositionList[member->Position] = member;
        // When several cards carry the flag, the last one in the list becomes captain.
        if (member->IsCaptain != 0) setCaptain(member);
        follow(*member);
    }
    updateSums();
    send(FORMATION_UPDATE_CARD, team_);
}

void Formation::removeFormatinList() {
    for (const auto& member : team_->CardList) unlisten(*member, PROPERTY_CHANGE);
}

void Formation::addFormationCardObj(const Ref<CardObj>& card) {
    // The emplace both tests and inserts, so a card whose Id is listed already leaves the list,
    // the sums and the listeners alone.
    if (!team_->CardDict.emplace(card->Id, card).second) return;
    team_->CardList.push_back(card);
    team_->cardPositionList[card->Position] = card;
    updateSums();
    send(FORMATION_ADD_CARD, {card, team_});
    follow(*card);
}

void Formation::removeFormationCardObj(const std::string& id) {
    const Ref<CardObj> card = getCardObjById(id);
    if (!card) return;
    unlisten(*card, PROPERTY_CHANGE);
    std::erase(team_->CardList, card);
    team_->CardDict.erase(card->Id);
    // The card's own `Position` is the key here, so it is set to 0 only afterwards.
    team_->cardPositionList.erase(card->Position);
    card->Position = 0;
    updateSums();
    send(FORMATION_REMOVE_CARD, {card, team_});
}

void Formation::setFormationPosition(const std::string& id, int position) {
    const Ref<CardObj> member = getCardObjById(id);
    if (!member) throw DataFault("没有找到要设置队伍位置的卡牌" + id);
    place(member, position);
}

void Formation::adjustCardPosition(int oldPosition, int newPosition) {
    const Ref<CardObj> moved = getCardObjByPostiton(oldPosition);
    if (!moved) return;
    // Looked up before any write, since placing the first card overwrites this slot. With A at 2
    // and B at 5, moving 2 to 5 frees 2, puts A at 5 and then B at 2; were 5 empty, 2 would stay
    // free.
    const Ref<CardObj> displaced = getCardObjByPostiton(newPosition);
    team_->cardPositionList.erase(oldPosition);
    place(moved, newPosition);
    if (displaced) place(displaced, oldPosition);
    send(FORMATION_ADJUST_CARD, {oldPosition, newPosition});
}

void Formation::follow(CardObj& member) {
    watch(member.Combat, [this] { updateSums(); });
    // Keeps the Id and looks the card up when the flag turns 1. A flag that turns 0 changes
    // nothing: the captain stays until another member takes over.
    watch(member.IsCaptain, [this, id = member.Id](int isCaptain) {
        if (isCaptain == 1) setCaptain(getCardObjById(id));
    });
}

void Formation::place(const Ref<CardObj>& member, int position) {
    team_->cardPositionList[position] = member;
    member->Position = position;
}

void Formation::setCaptain(const Ref<CardObj>& member) {
    if (player_) player_->Captain = member;
    team_->Captain = member;
}

void Formation::updateSums() {
    // Both sums are counted afresh from the list, so no caller has to work out a difference, and
    // are converted once at the end.
    double leadership = 0;
    double combat = 0;
    for (const auto& member : team_->CardList) {
        leadership += member->ConfigObj->Leadership;
        combat += member->Combat;
    }
    team_->Leadership = toInt(leadership);
    team_->Combat = toInt(combat);
}

}  // namespace velmor::model
