/*
 * Drives a sweep as a chain: a run sends a request, its answer schedules a pause, and the end of
 * the pause begins the next run or ends the sweep. Three flags keep the chain single: whether the
 * sweep is wanted, whether a request is out, and whether a run is due.
 */
#include "velmor/module/wipeOut/WipeOutBase.h"

#include <utility>

#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/WipeOutEvent.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::model {
namespace {

constexpr int kTextNoStamina = 3369;
constexpr double kPauseMilliseconds = 1000;

}  // namespace

void WipeOutBase::reset(int id, Ref<RoleObj> role) {
    id_ = id;
    role_ = std::move(role);
}

double WipeOutBase::stamina() const {
    return role_->Stamina->Num;
}

void WipeOutBase::start(int maxCount) {
    state_->maxCount = maxCount;
    isStart_ = true;
    if (isPending_ || isNextRunDue_) return;  // the run under way, or the one due after the pause, carries the loop on

    // The last sweep may still be in its closing pause.
    pause_.cancel();
    state_->isRun = false;
    run();
}

// Stamina and bag space are checked before every run, as earlier runs may have used them up. If
// both fail, the stamina alert wins.
void WipeOutBase::run() {
    const bool lacksStamina = stamina() < costOf(id_);
    if (lacksStamina || role_->IsBagFull) {
        state_->isRun = false;
        showAlert(lacksStamina ? AlertRequest{AlertEvent::GO_MALL, tr(kTextNoStamina)}
                               : AlertRequest{AlertEvent::CARDLIST_FULL});
        return;
    }
    // A null reply is passed over here; the no-reply callback ends the run instead.
    const auto onAnswer = [this](const Reply* reply) {
        if (reply) finish(reply->result(SWEPT) != nullptr);
    };
    isPending_ = true;
    send(WEB_REQUEST, {.protocol = Protocol_AMF::sweep,
                       .data = {id_, static_cast<int>(type_)},
                       .callback = owned(onAnswer),
                       .onNoReply = owned([this] { finish(false); })});
    state_->isRun = true;
}

void WipeOutBase::finish(bool hasReward) {
    isPending_ = false;
    if (hasReward) {
        id_ = idAfter(id_);
        state_->count += 1;
    } else {
        stopWipeOut();
    }
    // The count already names the next run: with a maximum of 3, the third success makes it 4 and
    // nothing more is due.
    isNextRunDue_ = isStart_ && state_->count <= state_->maxCount;
    pause_ = after(kPauseMilliseconds, &WipeOutBase::onPauseEnded);
}

void WipeOutBase::onPauseEnded() {
    // The due flag is cleared before the run, so that a later start is not mistaken for one that
    // this pause will serve.
    if (std::exchange(isNextRunDue_, false) && isStart_) {
        run();
    } else {
        state_->isRun = false;
    }
}

}  // namespace velmor::model
