/*
 * Posts the registration form to the first login argument of the current login method and waits
 * for the post to load or to fail; both events end in the same answer handler. A result of 0 signs
 * the new account in through USER_LOGIN, with the name and password that the answer carries and
 * not those of the form. The busy popup goes up once both listeners are in place and comes down
 * before the answer is looked at.
 */
#include "velmor/command/login/UserRegisterCommand.h"

#include "core/resource/LoaderUtils.h"
#include "platform/value/Json.h"
#include "velmor/command/login/NoAnswer.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/login/LoginList.h"

namespace velmor {

void UserRegisterCommand::execute(const Registration& form) {
    const auto& method = proxy<model::LoginList>().currLoginer();
    if (!method || method->loginArg().empty()) return warnOfNoAnswer();
    // Kept in the command, because the sign-in needs it only when the answer arrives, after this
    // call has returned.
    loginType_ = method->type();

    const http::Form fields{{"ctrl", "user"},
                            {"action", "reg"},
                            {"username", form.username},
                            {"password", form.password},
                            {"password2", form.password2},
                            {"client_id", method->id()}};
    const auto post = LoaderUtils::getURLLoader(method->loginArg().front().asText(), fields);
    // The loader's listeners keep this command for as long as the post is under way.
    post->listen(*post, LoadEvent::LOAD_COMPLETE, [this, self = shared_from_this(), &post = *post] {
        // A body that is no JSON becomes an empty value and so ends in the same warning as a
        // failed post.
        onAnswer(json::tryParse(post.data()).value_or(Value()));
    });
    post->listen(*post, LoadEvent::LOAD_ERROR, [this, self = shared_from_this()] { onAnswer({}); });
    send(NET_LOADING_SHOW_VIEW);
}

void UserRegisterCommand::onAnswer(const Value& answer) {
    send(NET_LOADING_REMOVE_VIEW);
    const Value& result = answer["result"];
    // Tested before the comparison with 0, so that an answer without a result never reaches the
    // alert that shows the result as its text.
    if (result.isNone()) return warnOfNoAnswer();
    if (result != 0) return showAlert({AlertEvent::WARNING_TIPS, result.asText()});

    const Value& account = answer["data"];
    send(USER_LOGIN, {loginType_, credentials(account["username"].asText(), account["password"].asText())});
    send(REGISTER_USER_REMOVE_VIEW);
}

}  // namespace velmor
