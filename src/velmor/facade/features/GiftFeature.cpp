#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/module/gift/Gift.h"

namespace velmor {

void addGiftFeature(Facade& facade) {
    facade.registerProxy<model::Gift>();
}

}  // namespace velmor
