/*
 * Sends purchases on, enters the top-up screen, and turns the view to the page that `GO_MALL_PAGE`
 * names.
 */
#include "velmor/mediator/mall/MallMediator.h"

#include "velmor/events/EnterType.h"

namespace velmor {

void MallMediator::onRegister() {
    listen(view(), View::BUY, [](const Purchase& purchase) { send(BUY_ITEM, purchase); });
    listen(view(), View::TOPUP, [] { enter(EnterType::TOPUP); });
    addEvent(GO_MALL_PAGE, [this](int page) { view().mallPage(page); });
}

}  // namespace velmor
