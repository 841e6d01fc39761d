/*
 * Adds putting on, taking off and upgrading a card's equipment to the bag handling inherited from
 * EquipBagMediator.
 */
#include "velmor/mediator/equip/EquipMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void EquipMediator::onRegister() {
    // This override hides the base's version, so without the call the bag's buy, lock, sell and
    // clean-up events would go unheard.
    EquipBagMediator::onRegister();
    listen(view(), View::ADD_EQUIP, [](const ui::CardPiece& choice) {
        request(Protocol_AMF::addEquipment, {choice.cardId, choice.equipId});
    });
    listen(view(), View::DEL_EQUIP, [](const ui::CardPiece& choice) {
        request(Protocol_AMF::delEquipment, {choice.cardId, choice.equipId, choice.position});
    });
    listen(view(), View::UPGRADE_EQUIP, [](const ui::CardPiece& choice) {
        enter(EnterType::EQUIPUPGRADE, {choice.cardId, choice.equipId});
    });
}

}  // namespace velmor
