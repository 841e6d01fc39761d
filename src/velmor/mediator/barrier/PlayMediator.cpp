/*
 * Passes the view's choice on unchanged as the body of the formation route.
 */
#include "velmor/mediator/barrier/PlayMediator.h"

namespace velmor {

void PlayMediator::onRegister() {
    listen(view(), View::SELECT_BARRIER_FRIEND,
           [](const route::BarrierFormation& choice) { enter(EnterType::BARRIERFROMATION, choice); });
}

}  // namespace velmor
