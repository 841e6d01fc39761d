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
void addEquipScreensFeature(Facade&);
void addBackpackFeature(Facade&);
void addPreCheckFeature(Facade&);
void addStaticDataFeature(Facade&);
void addUserFeature(Facade&);
void addRoleFeature(Facade&);
void addVipFeature(Facade&);
void addMallFeature(Facade&);
void addShopFeature(Facade&);
void addFriendFeature(Facade&);
void addGiftFeature(Facade&);
void addBarrierFeature(Facade&);
void addCampaignFeature(Facade&);
void addTowerFeature(Facade&);
void addSweepFeature(Facade&);
void addTaskFeature(Facade&);
void addDailiesFeature(Facade&);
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
    addEquipScreensFeature(facade);
    addBackpackFeature(facade);
    addPreCheckFeature(facade);
    addStaticDataFeature(facade);
    addUserFeature(facade);
    addRoleFeature(facade);
    addVipFeature(facade);
    addMallFeature(facade);
    addShopFeature(facade);
    addFriendFeature(facade);
    addGiftFeature(facade);
    addBarrierFeature(facade);
    addCampaignFeature(facade);
    addTowerFeature(facade);
    addSweepFeature(facade);
    addTaskFeature(facade);
    addDailiesFeature(facade);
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
