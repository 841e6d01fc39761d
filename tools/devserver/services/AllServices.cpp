/*
 * Builds the complete set of services by passing one Services object through every add function
 * and returning it. The functions share no header: each is declared in the body just before its
 * call, and the declaration names a function of namespace devserver. A wrong name or signature
 * therefore still compiles here and fails only at linking.
 */
#include "devserver/Services.h"

namespace devserver {

Services allServices() {
    Services services;
    // Each service is declared where it is added, and defined in the file of its name.
    void addConfigService(Services&);
    addConfigService(services);
    // To add a service, write both lines, the declaration and the call. Its definition must stand
    // in devserver itself, outside the unnamed namespace that holds the service's helpers, or the
    // linker will not find it.
    void addUserService(Services&);
    addUserService(services);
    void addPayService(Services&);
    addPayService(services);
    void addShopService(Services&);
    addShopService(services);
    void addBelongingsService(Services&);
    addBelongingsService(services);
    void addEquipmentService(Services&);
    addEquipmentService(services);
    void addItemService(Services&);
    addItemService(services);
    void addCardService(Services&);
    addCardService(services);
    void addPassService(Services&);
    addPassService(services);
    void addFormationService(Services&);
    addFormationService(services);
    void addQuestService(Services&);
    addQuestService(services);
    void addDailiesService(Services&);
    addDailiesService(services);
    void addGuideService(Services&);
    addGuideService(services);
    void addMailService(Services&);
    addMailService(services);
    void addFriendService(Services&);
    addFriendService(services);
    void addChatService(Services&);
    addChatService(services);
    void addEventService(Services&);
    addEventService(services);
    void addActivityService(Services&);
    addActivityService(services);
    void addHallService(Services&);
    addHallService(services);
    void addPlayerInfoService(Services&);
    addPlayerInfoService(services);
    void addFightService(Services&);
    addFightService(services);
    void addArenaService(Services&);
    addArenaService(services);
    void addTenureService(Services&);
    addTenureService(services);
    void addBattlegroundService(Services&);
    addBattlegroundService(services);
    void addTowerService(Services&);
    addTowerService(services);
    return services;
}

}  // namespace devserver
