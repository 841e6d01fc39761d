/*
 * Runs the registration of the whole game, one call after another, on the single facade it is
 * given. The features hand nothing to each other here: what they register lands in the facade and
 * in shared hubs, where it is found later by its key. Handlers given to the hubs do their work
 * when a table, a reply or a route reaches them, not during this pass.
 */
#include "velmor/facade/Features.h"

#include "core/Platform.h"

namespace velmor {

// A function declared inside a body belongs to the enclosing namespace, so each definition must
// sit in velmor itself. In an unnamed namespace, or with other parameters, the call would still
// compile here and fail only at link time. A new feature therefore needs both lines, the
// declaration and the call.
void addFeatures(Facade& facade) {
    // Each feature is declared where it is added, and defined in features/ in the file of its name.
    void addShellFeature(Facade&);
    addShellFeature(facade);
    void addServerChoiceFeature(Facade&);
    addServerChoiceFeature(facade);
    void addNetFeature(Facade&);
    addNetFeature(facade);
    void addTextFeature(Facade&);
    addTextFeature(facade);
    void addSoundFeature(Facade&);
    addSoundFeature(facade);
    void addAssetsFeature(Facade&);
    addAssetsFeature(facade);
    void addCardFeature(Facade&);
    addCardFeature(facade);
    // Cards come in two halves: the call above registers the models and what fills them, this one
    // the screens and routes that read them. Those routes look the models up when they are
    // entered.
    void addCardScreensFeature(Facade&);
    addCardScreensFeature(facade);
    void addItemFeature(Facade&);
    addItemFeature(facade);
    void addEquipmentFeature(Facade&);
    addEquipmentFeature(facade);
    void addEquipmentScreensFeature(Facade&);
    addEquipmentScreensFeature(facade);
    void addBackpackFeature(Facade&);
    addBackpackFeature(facade);
    void addPreCheckFeature(Facade&);
    addPreCheckFeature(facade);
    void addStaticDataFeature(Facade&);
    addStaticDataFeature(facade);
    void addUserFeature(Facade&);
    addUserFeature(facade);
    void addRoleFeature(Facade&);
    addRoleFeature(facade);
    void addVipFeature(Facade&);
    addVipFeature(facade);
    void addMallFeature(Facade&);
    addMallFeature(facade);
    void addMallScreensFeature(Facade&);
    addMallScreensFeature(facade);
    void addFriendFeature(Facade&);
    addFriendFeature(facade);
    void addGiftFeature(Facade&);
    addGiftFeature(facade);
    void addBarrierFeature(Facade&);
    addBarrierFeature(facade);
    void addBarrierScreensFeature(Facade&);
    addBarrierScreensFeature(facade);
    void addTowerFeature(Facade&);
    addTowerFeature(facade);
    void addSweepFeature(Facade&);
    addSweepFeature(facade);
    void addTaskFeature(Facade&);
    addTaskFeature(facade);
    void addDailyScreensFeature(Facade&);
    addDailyScreensFeature(facade);
    void addGuideFeature(Facade&);
    addGuideFeature(facade);
    void addWorldBossFeature(Facade&);
    addWorldBossFeature(facade);
    void addEventScreensFeature(Facade&);
    addEventScreensFeature(facade);
    void addActivityFeature(Facade&);
    addActivityFeature(facade);
    void addChatFeature(Facade&);
    addChatFeature(facade);
    void addEmailFeature(Facade&);
    addEmailFeature(facade);
    void addDetailInfoFeature(Facade&);
    addDetailInfoFeature(facade);
    void addLoginFeature(Facade&);
    addLoginFeature(facade);
    void addRegisterFeature(Facade&);
    addRegisterFeature(facade);
    void addUpgradeFeature(Facade&);
    addUpgradeFeature(facade);
    void addPayFeature(Facade&);
    addPayFeature(facade);
    void addCombatFeature(Facade&);
    addCombatFeature(facade);
    void addPvpFeature(Facade&);
    addPvpFeature(facade);
    void addHallFeature(Facade&);
    addHallFeature(facade);
    void addAlertFeature(Facade&);
    addAlertFeature(facade);
}

}  // namespace velmor
