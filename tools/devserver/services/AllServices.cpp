#include "devserver/Services.h"

namespace devserver {

// Each is defined in the file of its name.

Services allServices() {
    Services services;
    return services;
}

}  // namespace devserver
