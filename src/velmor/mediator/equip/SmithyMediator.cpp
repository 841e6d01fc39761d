/*
 * Keeps the inherited bag handling and relays two smithy events, each with its data as the only
 * argument.
 */
#include "velmor/mediator/equip/SmithyMediator.h"

namespace velmor {

void SmithyMediator::onRegister() {
    EquipBagMediator::onRegister();
    relay(View::CALL_NPC, Protocol_AMF::callNpc);
    relay(View::MAKE_EQUIP, Protocol_AMF::makeEquipment);
}

}  // namespace velmor
