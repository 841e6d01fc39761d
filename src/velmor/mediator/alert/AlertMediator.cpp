/*
 * Puts up the popup that belongs to an alert request. A request arrives as ALERT_SHOW_VIEW, its
 * kind is looked up in kKinds, and the row's function builds the popup, usually through
 * showMessage, showDestinations or showView. The popup comes back as a Shown, and follow counts it
 * while it waits for an answer, so that ALERT_OPEN is sent when the first one opens and when the
 * last one leaves. A new kind needs a row in the table, whose way in also decides whether
 * kindsOfViews lists it.
 */
#include "velmor/mediator/alert/AlertMediator.h"

#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/ui/alert/Alert_O.h"
#include "velmor/ui/alert/Announcement.h"
#include "velmor/ui/alert/FirstTopup.h"
#include "velmor/ui/alert/GoAlert.h"
#include "velmor/ui/alert/Help.h"
#include "velmor/ui/alert/ReceiveGiftPopup.h"
#include "velmor/ui/alert/TextPopup.h"

namespace velmor {
namespace {

using ButtonTheme::buttonB;
using ButtonTheme::buttonK;
using Buttons = ui::Alert::Buttons;

// Text numbers for tr. They are button labels, except kTextCardBagFull, which is a whole message.
constexpr int kTextSell = 3004;
constexpr int kTextOk = 3008;
constexpr int kTextYes = 3009;
constexpr int kTextNo = 3010;
constexpr int kTextUpgrade = 3024;
constexpr int kTextBuy = 3139;
constexpr int kTextCardBagFull = 3140;
constexpr int kTextArena = 3182;
constexpr int kTextPancratium = 3183;
constexpr int kTextArea = 3184;
constexpr int kTextTower = 3256;
constexpr int kTextTopUp = 3349;
constexpr int kTextCampaign = 3352;
constexpr int kTextMall = 3370;
constexpr int kTextExit = 3467;
constexpr int kTextRestart = 3501;
constexpr int kTextJoin = 3516;
constexpr int kTextUpdate = 3555;
constexpr int kTextBattleground = 5052;

constexpr Size kMessageSize{500, 170};

/// What was put up, or null.
using Shown = Ref<GPopup>;

// Makes the action of a button that opens a route. The route and its body are copied into the
// closure, because the button is pressed long after the request has been handled.
template <class Body>
Callback<> entering(Route<Body> route, std::type_identity_t<Body> body = {}) {
    return detached([route, body] { enter(route, body); });
}

ui::AlertButton campaignButton() {
    return {tr(kTextCampaign), "barrier_btn", buttonB, entering(EnterType::BARRIER)};
}

ui::AlertButton towerButton() {
    return {tr(kTextTower), "tower_btn", buttonB, entering(EnterType::TOWER)};
}

Buttons pvpButtons() {
    return {{tr(kTextArena), "arena_btn", buttonB, entering(EnterType::ARENA)},
            {tr(kTextPancratium), "pancratium_btn", buttonB, entering(EnterType::PANCRATIUM)},
            {tr(kTextArea), "area_btn", buttonB, entering(EnterType::AREA)},
            {tr(kTextBattleground), "battleground_btn", buttonB, entering(EnterType::BATTLEGROUND)}};
}

Shown showMessage(const std::string& text, Buttons buttons, const ui::AlertOptions& options = {},
                  const Callback<>& onLeave = {}) {
    const auto alert = make<ui::Alert>(text, std::move(buttons), kMessageSize.width, kMessageSize.height, options);
    // Listening starts before the alert goes up, and onLeave runs whichever way it leaves the
    // stage, not only after a button.
    alert->listen(*alert, REMOVED_FROM_STAGE, [onLeave] { onLeave(); });
    alert->addPopUp();
    return alert;
}

/// The one button is the only way out.
Shown showDemand(const std::string& text, int label, std::string name, Callback<> action) {
    return showMessage(text, {{tr(label), std::move(name), buttonB, std::move(action)}}, {.isShowClose = false});
}

// The buy action is kept apart from the list of destinations. Left out, it reaches GoAlert as an
// empty callback.
Shown showDestinations(const std::string& text, Buttons destinations, Callback<> buy = {}) {
    const auto alert =
        make<ui::GoAlert>(text, std::move(destinations), std::move(buy), kMessageSize.width, kMessageSize.height);
    alert->addPopUp();
    return alert;
}

// For views that take all they show through initData, which is called before the popup goes up.
template <class View, class Data>
Shown showView(Data data) {
    const auto view = make<View>();
    view->initData(std::move(data));
    view->addPopUp();
    return view;
}

// The single button runs onYes. The request's onNo is not read for this kind, but onLeave is
// passed on.
Shown showWarning(const AlertRequest& request) {
    return showMessage(request.text, {{tr(kTextOk), "close_btn", buttonB, request.onYes}},
                       {.isTrueLabel = request.isTrueLabel}, request.onLeave);
}

// Only the text is used, so a request of this kind must not count on onYes, onNo or onLeave.
Shown showToast(const AlertRequest& request) {
    const auto toast = make<ui::Alert_O>(request.text);
    toast->addPopUp();
    return toast;
}

// Each button has its own action, and onLeave comes on top of it: a caller that sets both onYes
// and onLeave gets two calls when the player agrees. The first three options are given by
// position, so their order must match AlertOptions.
Shown showQuestion(const AlertRequest& request) {
    return showMessage(
        request.text,
        {{tr(kTextYes), "yes_btn", buttonB, request.onYes}, {tr(kTextNo), "close_btn", buttonB, request.onNo}},
        {request.isShowClose, request.isMandatoryRemove, request.isTrueLabel}, request.onLeave);
}

Shown showExit(const AlertRequest& request) {
    return showDemand(request.text, kTextExit, "exit_btn", detached([] { Notifier::send(EXIT_GAME); }));
}

Shown showRestart(const AlertRequest& request) {
    return showDemand(request.text, kTextRestart, "update_btn", detached([] { Notifier::send(RESTART_GAME); }));
}

Shown showUpdate(const AlertRequest& request) {
    // The address is copied into the action, since the request is only borrowed for this call.
    return showDemand(request.text, kTextUpdate, "update_btn",
                      detached([address = request.address] { Notifier::send(UPDATE_GAME, address); }));
}

// The message and the three ways out are fixed, so whatever text the request carries is ignored.
Shown showCardBagFull(const AlertRequest&) {
    return showMessage(tr(kTextCardBagFull), {{tr(kTextBuy), "buy_btn", buttonK, entering(EnterType::MALL)},
                                              {tr(kTextUpgrade), "upgrade_btn", buttonB, entering(EnterType::CARDLIST)},
                                              {tr(kTextSell), "sell_btn", buttonB, entering(EnterType::CARD)}});
}

Shown showGoPve(const AlertRequest& request) {
    return showMessage(request.text, {campaignButton(), towerButton()});
}

// The mall is the buy action here, not a destination, and it opens with the request's itemId.
Shown showGoPveOrMall(const AlertRequest& request) {
    return showDestinations(request.text, {towerButton(), campaignButton()}, entering(EnterType::MALL, request.itemId));
}

Shown showGoPvp(const AlertRequest& request) {
    return showDestinations(request.text, pvpButtons());
}

Shown showGoPvpOrMall(const AlertRequest& request) {
    return showDestinations(request.text, pvpButtons(), entering(EnterType::MALL, request.itemId));
}

Shown showGoTopUp(const AlertRequest& request) {
    return showMessage(request.text, {{tr(kTextTopUp), "topup_btn", buttonK, entering(EnterType::TOPUP)}});
}

Shown showGoMall(const AlertRequest& request) {
    return showMessage(request.text, {{tr(kTextMall), "mall_btn", buttonK, entering(EnterType::MALL, request.itemId)}});
}

Shown showJoinEvent(const AlertRequest& request) {
    return showMessage(request.text,
                       {{tr(kTextJoin), "join_btn", buttonK, entering(EnterType::ACTIVITY_CONTENT, request.activity)}});
}

// Each row is read by its Title, Content and Time keys. An empty list still puts up the
// announcement, with no notices in it.
Shown showNotices(const AlertRequest& request) {
    std::vector<Ref<ui::Notice>> notices;
    for (const Value& row : request.notices.items()) {
        notices.push_back(make<ui::Notice>(row["Title"].asText(), row["Content"].asText(), row["Time"].asNumber()));
    }
    return showView<ui::Announcement>(std::move(notices));
}

template <class View>
Shown showText(const AlertRequest& request) {
    return showView<View>(request.text);
}

// A request without a gift gives null, which follow passes over.
template <class View>
Shown showGift(const AlertRequest& request) {
    return request.gift ? showView<View>(request.gift) : nullptr;
}

/// How a kind reaches the hub: as a view's bubbling event, which the shell controller passes on, or only as a
/// notification.
enum class WayIn { event, notification };

// Ties a kind to its way in and to the function that shows it. The two are independent: RESTART
// comes as an event but has a null show, so kindsOfViews lists it although a request for it puts
// nothing up.
struct KindRow {
    AlertKind kind;
    WayIn wayIn;
    Shown (*show)(const AlertRequest&);  ///< Null for a kind that shows nothing.
};

/// Every kind. One that is not here shows nothing.
constexpr KindRow kKinds[] = {
    {AlertEvent::WARNING_TIPS, WayIn::event, showWarning},
    {AlertEvent::OPERATING_TIPS, WayIn::event, showToast},
    {AlertEvent::WHETHER, WayIn::event, showQuestion},
    {AlertEvent::RESTART, WayIn::event, nullptr},
    {AlertEvent::EXIT, WayIn::event, showExit},
    {AlertEvent::CARDLIST_FULL, WayIn::event, showCardBagFull},
    {AlertEvent::GO_PVE, WayIn::event, showGoPve},
    {AlertEvent::GO_PVE_MALL, WayIn::event, showGoPveOrMall},
    {AlertEvent::GO_PVP, WayIn::event, showGoPvp},
    {AlertEvent::GO_PVP_MALL, WayIn::event, showGoPvpOrMall},
    {AlertEvent::GO_TOPUP, WayIn::event, showGoTopUp},
    {AlertEvent::GO_MALL, WayIn::event, showGoMall},
    {AlertEvent::HELP, WayIn::event, showText<ui::Help>},
    {AlertEvent::TEXT, WayIn::event, showText<ui::TextPopup>},
    {AlertEvent::ANNOUNCEMENT, WayIn::notification, showNotices},
    {AlertEvent::RESTARTGAME, WayIn::notification, showRestart},
    {AlertEvent::UPDATEGAME, WayIn::notification, showUpdate},
    {AlertEvent::FIRST_TOPUP, WayIn::notification, showGift<ui::FirstTopup>},
    {AlertEvent::RECEIVE_GIFT, WayIn::notification, showGift<ui::ReceiveGiftPopup>},
    {AlertEvent::JOIN_EVERYDAYAC, WayIn::notification, showJoinEvent},
};

}  // namespace

void AlertMediator::onRegister() {
    addEvent(ALERT_SHOW_VIEW, [this](const AlertRequest& request) {
        for (const KindRow& row : kKinds) {
            // The first row that matches and can show ends the search. When none does, the loop
            // runs out and neither a popup nor ALERT_OPEN follows.
            if (row.kind == request.kind && row.show) return follow(row.show(request));
        }
    });
}

// Keeps the order of the table and leaves out the notification rows, from ANNOUNCEMENT to
// JOIN_EVERYDAYAC.
std::vector<AlertKind> AlertMediator::kindsOfViews() {
    std::vector<AlertKind> kinds;
    for (const KindRow& row : kKinds) {
        if (row.wayIn == WayIn::event) kinds.push_back(row.kind);
    }
    return kinds;
}

// Counts an alert in, and out again when it leaves. With two open the count goes 0, 1, 2, 1, 0,
// and ALERT_OPEN is sent twice: true on the step from 0 to 1, and false on the step from 1 to 0.
void AlertMediator::follow(const Ref<GPopup>& alert) {
    // Counted while on the stage: a passing notice does not wait, and what never showed cannot leave.
    if (!alert || !alert->isModal() || !alert->stage()) return;
    // The count is raised before the notification goes out, so a listener that calls isAnyOpen
    // meanwhile already gets true. The countdown below keeps the same order.
    if (openAlerts_++ == 0) send(ALERT_OPEN, true);
    listen(*alert, REMOVED_FROM_STAGE, [this] {
        if (--openAlerts_ == 0) send(ALERT_OPEN, false);
    });
}

}  // namespace velmor
