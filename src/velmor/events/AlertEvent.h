#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/EventDispatcher.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"

namespace velmor {

namespace model {
class EveryDayAcListObj;
class GiftObj;
}  // namespace model

struct AlertKind {
    std::string_view name;

    constexpr bool operator==(const AlertKind&) const = default;
};

/// The alert kinds, each with the members of `AlertRequest` that it reads.
namespace AlertEvent {
inline constexpr AlertKind WARNING_TIPS{"WARNING_TIPS"};      ///< text, onYes, onLeave, isTrueLabel
inline constexpr AlertKind OPERATING_TIPS{"OPERATING_TIPS"};  ///< text
inline constexpr AlertKind WHETHER{"WHETHER"};                ///< text, the three actions, the three flags
inline constexpr AlertKind RESTART{"RESTART"};
inline constexpr AlertKind EXIT{"EXIT"};  ///< text
inline constexpr AlertKind CARDLIST_FULL{"CARDLIST_FULL"};
inline constexpr AlertKind GO_PVE{"GO_PVE"};            ///< text
inline constexpr AlertKind GO_PVP_MALL{"GO_PVP_MALL"};  ///< text, itemId
inline constexpr AlertKind GO_PVP{"GO_PVP"};            ///< text
inline constexpr AlertKind HELP{"HELP"};                ///< text
inline constexpr AlertKind GO_TOPUP{"TOPUP_TIPS"};      ///< text
inline constexpr AlertKind GO_MALL{"GO_MALL"};          ///< text, itemId
inline constexpr AlertKind GO_PVE_MALL{"GO_PVE_MALL"};  ///< text, itemId
inline constexpr AlertKind TEXT{"TEXT"};                ///< text

// Only commands and models ask for these; a view cannot raise them.
inline constexpr AlertKind FIRST_TOPUP{"FIRST_TOPUP"};          ///< gift
inline constexpr AlertKind ANNOUNCEMENT{"GO_ANNOUNCEMENT"};     ///< notices
inline constexpr AlertKind RESTARTGAME{"RESTARTGAME"};          ///< text
inline constexpr AlertKind UPDATEGAME{"UPDATEGAME"};            ///< text, address
inline constexpr AlertKind RECEIVE_GIFT{"RECEIVE_GIFT"};        ///< gift
inline constexpr AlertKind JOIN_EVERYDAYAC{"JOIN_EVERYDAYAC"};  ///< text, activity
}  // namespace AlertEvent

struct AlertRequest {
    AlertKind kind;
    std::string text;  ///< The finished sentence.
    int itemId = 0;    ///< What the mall is to show.
    Callback<> onYes;
    Callback<> onNo;
    Callback<> onLeave;  ///< Runs once, whichever way the alert goes.
    bool isShowClose = true;
    bool isMandatoryRemove = false;  ///< Stays when the screen changes.
    bool isTrueLabel = false;        ///< Word-wrapped, in the device font.
    std::string address;
    Ref<model::GiftObj> gift;
    Ref<model::EveryDayAcListObj> activity;
    Value notices;  ///< The data of the "config.notice" reply.
};

inline constexpr Topic<AlertRequest> ALERT_SHOW_VIEW{"ALERT_TIPS_SHOW_VIEW"};
inline constexpr Topic<> ALERT_REMOVE_VIEW{"ALERT_REMOVE_VIEW"};

/// How a model, command or mediator shows an alert: `showAlert({AlertEvent::WARNING_TIPS, text})`.
void showAlert(const AlertRequest& request);
/// How a view does: the request bubbles to the shell controller under the kind's name.
void raiseAlert(EventDispatcher& view, const AlertRequest& request);

/// The same two for the commonest kind, `OPERATING_TIPS`.
void showTip(std::string text);
void raiseTip(EventDispatcher& view, std::string text);

}  // namespace velmor
