/*
 * Passes a reply envelope to the AMF module together with a callback that does the work on the
 * models. The callback sets the clock, then applies the sections of the data, then runs the
 * method's row. That order matters: a row may compute times from the server clock and read models
 * that the sections have just changed.
 */
#include "velmor/command/net/WebResultCommand.h"

#include "core/Hub.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/net/AMF_Module.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {
namespace {

// An empty list or map counts as not filled, so its update command is not sent; any other value
// goes by its truth.
bool isFilled(const Value& section) {
    return section.isList() || section.isMap() ? section.size() > 0 : section.isTrue();
}

}  // namespace

void WebResultCommand::execute(const Value& envelope) {
    auto& calls = proxy<model::AMF_Module>();
    // Set before `result`, which is the call that takes the envelope.
    calls.addCallbackFunction(&WebResultCommand::callback);
    calls.result(envelope);
}

Reply WebResultCommand::callback(const Value& envelope) {
    // A time of 0, or one that is no number, fails the comparison and leaves the clock as it was.
    if (const double time = envelope["serverTime"].asNumber(); time > 0) proxy<model::GameTimer>().setServerTime(time);
    applySections(envelope["data"]);
    return hub<ReplyTable>().handle(envelope["command"].asText(), envelope["data"]);
}

void WebResultCommand::applySections(const Value& data) {
    const auto sendSection = [&data](std::string_view key, Topic<Value> command) {
        if (isFilled(data[key])) send(command, data[key]);
    };
    sendSection("card", UPDATE_CARD_DATA);
    if (isFilled(data["role"])) applyRoleSection(data["role"]);
    sendSection("item", UPDATE_BACKPACK);
    sendSection("quest", UPDATE_TASK_DATA);
    sendSection("day", UPDATE_DAY_DATA);
    sendSection("equipment", UPDATE_EQUIP_LIST_DATA);
    sendSection("pass", UPDATE_BARRIER);
    const auto& applyNewEmail = hub<ReplyTable>().applyNewEmail;
    // Handled apart from the other sections: it is tested as a number and goes to a handler of the
    // reply table, which may be unset.
    if (data["newEmail"].asInt() != 0 && applyNewEmail) applyNewEmail(data["newEmail"]);
}

void WebResultCommand::applyRoleSection(const Value& section) {
    const auto player = playerRole();
    if (!player) return;
    // The gains of a fight stay unseen until it has been played back.
    const auto& defer = hub<ReplyTable>().deferRoleSection;
    // Without a handler to defer to, the section is applied at once even during a fight, so that
    // it is not lost.
    if (player->IsCombating && defer) return defer(section);
    send(UPDATE_ROLE_DATA, section);
}

}  // namespace velmor
