#include "devserver/Services.h"

namespace devserver {

// Each is defined in the file of its name.
void addConfigService(Services&);
void addUserService(Services&);
void addPayService(Services&);
void addShopService(Services&);
void addBelongingsService(Services&);
void addEquipmentService(Services&);
void addItemService(Services&);
void addCardService(Services&);
void addPassService(Services&);
void addFormationService(Services&);
void addQuestService(Services&);
void addDailiesService(Services&);
void addGuideService(Services&);
void addMailService(Services&);
void addFriendService(Services&);
void addChatService(Services&);
void addEventService(Services&);
void addActivityService(Services&);
void addHallService(Services&);
void addPlayerInfoService(Services&);
void addFightService(Services&);
void addArenaService(Services&);
void addTenureService(Services&);
void addBattlegroundService(Services&);
void addTowerService(Services&);

Services allServices() {
    Services services;
    addConfigService(services);
    addUserService(services);
    addPayService(services);
    addShopService(services);
    addBelongingsService(services);
    addEquipmentService(services);
    addItemService(services);
    addCardService(services);
    addPassService(services);
    addFormationService(services);
    addQuestService(services);
    addDailiesService(services);
    addGuideService(services);
    addMailService(services);
    addFriendService(services);
    addChatService(services);
    addEventService(services);
    addActivityService(services);
    addHallService(services);
    addPlayerInfoService(services);
    addFightService(services);
    addArenaService(services);
    addTenureService(services);
    addBattlegroundService(services);
    addTowerService(services);
    return services;
}

}  // namespace devserver
