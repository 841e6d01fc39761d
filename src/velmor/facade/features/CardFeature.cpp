/*
 * Registers the card models, the commands that change them and the steps that fill them. Config
 * tables fill skills, buffs and cards, while the player's own cards and team arrive through
 * commands, replies and the hand-over. The models are shared proxies, so the handlers pass data
 * between them by looking each other up. The card step builds on the skill and buff steps.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/card/CardCommands.h"
#include "velmor/command/card/CardReplies.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/formation/InitFormationListCommand.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/command/role/InitRoleInfoCommand.h"
#include "velmor/events/FormationEvent.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/skill/Skill.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

void readSkills(const ConfigTables& tables) {
    Notifier::proxy<model::Skill>().reset(tables["skill"]);
}

void readBuffs(const ConfigTables& tables) {
    Notifier::proxy<model::BuffSkill>().reset(tables["buffskill"], tables["buff"]);
}

// The lookups are taken from Skill, BuffSkill and StaticData as they stand now. The skill and buff
// steps, and the static data, must therefore be read before this step, or the cards would be built
// against the earlier contents.
void readCards(const ConfigTables& tables) {
    auto& data = Notifier::proxy<model::StaticData>();
    const auto& buffs = Notifier::proxy<model::BuffSkill>();
    model::CardTables lookups{.levels = data.getExpList(),
                              .skills = Notifier::proxy<model::Skill>().getSkillDict(),
                              .buffSkills = buffs.getBuffSkillDict(),
                              .buffs = buffs.getBuffDict(),
                              .settings = data.getConfigDict(),
                              .coefs = data.getCoefDict(),
                              .ranks = data.getRankHonourDict()};
    // The lookups are moved into the model, so they must not be used after this call.
    Notifier::proxy<model::Card>().reset(tables["card"], std::move(lookups));
}

}  // namespace

/// Cards with their skills and buffs, the collection and the team.
void addCardFeature(Facade& facade) {
    facade.registerProxy<model::Card>();
    facade.registerProxy<model::Skill>();
    facade.registerProxy<model::BuffSkill>();
    facade.registerProxy<model::CardList>();
    facade.registerProxy<model::Formation>();

    facade.registerCommand<InitCardListCommand>(INIT_CARD_LIST);
    // The reply to formationPlay, at the end of this function, sends the same notification, so a
    // saved team is read by the same command.
    facade.registerCommand<InitFormationListCommand>(INIT_FORMATION_LIST);
    facade.registerCommand<LockCommand>(CARD_LOCKED);
    facade.registerCommand<UnlockCommand>(CARD_UNLOCKED);
    facade.registerCommand<UpdateCardDataCommand>(UPDATE_CARD_DATA);
    facade.registerCommand<StudyBuffSkillCommand>(CARD_BUFF_STUDIED);

    // These handlers find their models through Notifier::proxy, so the proxies registered above
    // must exist before the config is handed out.
    hub<ConfigHandOut>().add(ConfigStep::skill, readSkills);
    hub<ConfigHandOut>().add(ConfigStep::buffSkill, readBuffs);
    hub<ConfigHandOut>().add(ConfigStep::card, readCards);
    hub<PlayerHandOver>().add<model::Formation>(PlayerStep::formation);

    addCardReplies(hub<ReplyTable>());
    // Only the formation part of the reply is passed on, so the command gets the team data without
    // the wrapping.
    hub<ReplyTable>().add(Protocol_AMF::formationPlay,
                          [](const Value& reply) { Notifier::send(INIT_FORMATION_LIST, reply["formation"]); });
}

}  // namespace velmor
