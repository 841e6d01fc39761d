#include "velmor/facade/Features.h"

#include "core/Platform.h"

namespace velmor {

void addShellFeature(Facade&);
void addServerChoiceFeature(Facade&);
void addNetFeature(Facade&);
void addTextFeature(Facade&);
void addSoundFeature(Facade&);
void addAssetsFeature(Facade&);
void addCardFeature(Facade&);
void addCardScreensFeature(Facade&);
void addItemFeature(Facade&);
void addEquipmentFeature(Facade&);
void addEquipmentScreensFeature(Facade&);
void addBackpackFeature(Facade&);
void addPreCheckFeature(Facade&);
void addStaticDataFeature(Facade&);
void addUserFeature(Facade&);
void addRoleFeature(Facade&);
void addVipFeature(Facade&);
void addMallFeature(Facade&);
void addMallScreensFeature(Facade&);
void addFriendFeature(Facade&);
void addGiftFeature(Facade&);
void addBarrierFeature(Facade&);
void addBarrierScreensFeature(Facade&);
void addTowerFeature(Facade&);
void addSweepFeature(Facade&);
void addTaskFeature(Facade&);
void addDailyScreensFeature(Facade&);
void addGuideFeature(Facade&);
void addWorldBossFeature(Facade&);
void addEventScreensFeature(Facade&);
void addActivityFeature(Facade&);
void addChatFeature(Facade&);
void addEmailFeature(Facade&);
void addDetailInfoFeature(Facade&);
void addLoginFeature(Facade&);
void addRegisterFeature(Facade&);
void addUpgradeFeature(Facade&);
void addPayFeature(Facade&);
void addCombatFeature(Facade&);
void addPvpFeature(Facade&);
void addHallFeature(Facade&);
void addAlertFeature(Facade&);

void addFeatures(Facade& facade) {
    addShellFeature(facade);
    addServerChoiceFeature(facade);
    addNetFeature(facade);
    addTextFeature(facade);
    addSoundFeature(facade);
    addAssetsFeature(facade);
    addCardFeature(facade);
    addCardScreensFeature(facade);
    addItemFeature(facade);
    addEquipmentFeature(facade);
    addEquipmentScreensFeature(facade);
    addBackpackFeature(facade);
    addPreCheckFeature(facade);
    addStaticDataFeature(facade);
    addUserFeature(facade);
    addRoleFeature(facade);
    addVipFeature(facade);
    addMallFeature(facade);
    addMallScreensFeature(facade);
    addFriendFeature(facade);
    addGiftFeature(facade);
    addBarrierFeature(facade);
    addBarrierScreensFeature(facade);
    addTowerFeature(facade);
    addSweepFeature(facade);
    addTaskFeature(facade);
    addDailyScreensFeature(facade);
    addGuideFeature(facade);
    addWorldBossFeature(facade);
    addEventScreensFeature(facade);
    addActivityFeature(facade);
    addChatFeature(facade);
    addEmailFeature(facade);
    addDetailInfoFeature(facade);
    addLoginFeature(facade);
    addRegisterFeature(facade);
    addUpgradeFeature(facade);
    addPayFeature(facade);
    addCombatFeature(facade);
    addPvpFeature(facade);
    addHallFeature(facade);
    addAlertFeature(facade);
}

}  // namespace velmor
