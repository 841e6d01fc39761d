/*
 * Turns the server's position-to-id map into a list of held cards, compares it with the current
 * team and announces the difference.
 */
#include "velmor/command/formation/InitFormationListCommand.h"

#include "core/utils/ArrayUtil.h"
#include "velmor/events/AssetEvent.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/formation/Formation.h"

namespace velmor {

void InitFormationListCommand::execute(const Value& idsByPosition) {
    auto& formation = proxy<model::Formation>();
    formation.removeFormatinList();

    model::CardObjList members;
    for (const auto& [position, id] : idsByPosition.entries()) {
        const auto card = proxy<model::CardList>().findCardObj(id);
        // An id without a held card is left out of the team.
        if (!card) continue;
        card->Position = parseInt(position);
        members.push_back(card);
    }
    // Must come before `members` is moved into the formation; cards in `del` then lose their
    // position.
    const auto change = ArrayUtil::getAddDel(formation.formationObj()->CardList, members);
    for (const auto& card : change.del) card->Position = 0;
    formation.initFormationList(std::move(members));
    send(UPDATE_GAME_ASSETS, {change.add, change.del});
}

}  // namespace velmor
