#pragma once

#include <vector>

#include "component/GPopup.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/mediator/base/BaseMediator.h"

namespace velmor {

/// Shows every alert. Each is a popup of its own, which is neither queued nor remembered; only the number of those
/// that wait for an answer is kept, for `ALERT_OPEN`.
class AlertMediator : public MultiMediator {
public:
    using MultiMediator::MultiMediator;

    /// The kinds that a view may raise as a bubbling event of the kind's name; the others come only as notifications.
    static std::vector<AlertKind> kindsOfViews();

    /// Whether one waits for an answer, for a mediator registered after `ALERT_OPEN` was sent.
    bool isAnyOpen() const { return openAlerts_ > 0; }

protected:
    void onRegister() override;

private:
    void follow(const Ref<GPopup>& alert);

    int openAlerts_ = 0;
};

}  // namespace velmor
