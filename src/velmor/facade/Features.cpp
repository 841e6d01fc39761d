#include "velmor/facade/Features.h"

#include "core/Platform.h"

namespace velmor {

void addShellFeature(Facade&);
void addGiftFeature(Facade&);

void addFeatures(Facade& facade) {
    addShellFeature(facade);
    addGiftFeature(facade);
}

}  // namespace velmor
