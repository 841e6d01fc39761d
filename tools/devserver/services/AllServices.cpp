#include "devserver/Services.h"

namespace devserver {

// Each is defined in the file of its name.
void addConfigService(Services&);
void addUserService(Services&);
void addPayService(Services&);

// The order matters only among steps that run around the same method: those of a service further up
// run first.
Services allServices() {
    Services services;
    addConfigService(services);
    addUserService(services);
    addPayService(services);
    return services;
}

}  // namespace devserver
