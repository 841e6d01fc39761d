#include "devserver/Services.h"

namespace devserver {

// Each is defined in the file of its name.
void addConfigService(Services&);

Services allServices() {
    Services services;
    addConfigService(services);
void addUserService(Services&);

Services allServices() {
    Services services;
    addUserService(services);
    return services;
}

}  // namespace devserver
