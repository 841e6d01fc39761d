#pragma once

#include "velmor/events/EquipEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/equip/EquipList.h"

namespace velmor {

/// The mediator of a screen that shows the equipment bag: it serves the bag's requests and keeps its pieces current.
template <class Host>
class EquipBagMediator : public MediatorOf<Host> {
public:
    using MediatorOf<Host>::MediatorOf;

protected:
    void onRegister() override {
        using Bag = ui::EquipList;
        relay(Bag::BUY_BAG, Protocol_AMF::buyEquipmentBag);
        relay(Bag::LOCK_EQUIP, Protocol_AMF::lockEquipment);
        relay(Bag::UNLOCK_EQUIP, Protocol_AMF::unlockEquipment);
        this->listen(this->view(), Bag::SELL_EQUIP,
                     [](const Bag::Ids& ids) { request(Protocol_AMF::sellEquipment, {Value::listOf(ids)}); });
        this->listen(this->view(), Bag::CLEAN_UP, [] { Notifier::send(CLEANUP_EQUIP_LIST); });
        this->addEvent(EQUIPLIST_UPDATE_DATA,
                       [this](const EquipListUpdate& update) { this->view().updateEquipList(update.equipList); });
    }

    /// Under the busy popup.
    static void request(std::string_view method, Value::List arguments) {
        Notifier::send(WEB_REQUEST, {.protocol = method, .data = std::move(arguments), .isLoading = true});
    }

    /// Answers an event of the view with a request whose one argument is the event's data.
    template <class Data>
    void relay(EventType<Data> event, std::string_view method) {
        this->listen(this->view(), event, [method](const Data& data) { request(method, {Value(data)}); });
    }
};

}  // namespace velmor
