#include "devserver/Services.h"

namespace devserver {

// Each is defined in the file of its name.
void addConfigService(Services&);
void addUserService(Services&);
void addPayService(Services&);
void addBelongingsService(Services&);

Services allServices() {
    Services services;
    addConfigService(services);
    addUserService(services);
    addPayService(services);
    addBelongingsService(services);
    return services;
}

}  // namespace devserver
