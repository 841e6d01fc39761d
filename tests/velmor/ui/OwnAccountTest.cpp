/*
 * Runs the login and registration forms against a small HTTP server within the same process. The
 * fixture signs in through a stub login method, which opens the login popup when called without
 * arguments and records any call that carries an account. Registration posts go to the server,
 * whose reply each test sets in answer beforehand, and the request bodies gather in posts.
 * Objections to the fields arrive as warning alerts on the stage.
 */
#include "core/text/Langage.h"
#include "devserver/HttpServer.h"
#include "platform/controls/TextInput.h"
#include "platform/net/Network.h"
#include "support/OverlayTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/MediatorEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/login/Loginer.h"
#include "velmor/module/login/LoginList.h"

namespace velmor {
namespace {

/// Opens the login popup when it is started without arguments, and notes the others.
class OwnLoginer : public Loginer {
public:
    void login(const Value::List& args) override {
        // A start without arguments means that no account is known yet, so nothing is recorded and
        // the popup opens instead.
        if (args.empty()) return enter(EnterType::NxLogin, type());
        logins.push_back(Value::list(args));
    }
    bool isShowLoading() const override { return false; }
    std::string id() const override { return id_; }
    void setId(std::string id) override { id_ = std::move(id); }

    Value::List logins;

private:
    std::string id_;
};

// Counts how often the busy display is asked for and taken away, so a test can tell whether each
// request is matched by its end.
struct BusyCounter : Mediator {
    BusyCounter() : Mediator("BusyCounter") {
        addEvent(NET_LOADING_SHOW_VIEW, [this] { ++shown; });
        addEvent(NET_LOADING_REMOVE_VIEW, [this] { ++removed; });
    }

    std::size_t shown = 0;
    std::size_t removed = 0;
};

class OwnAccountTest : public OverlayTest {
protected:
    OwnAccountTest() {
        // The server picks its own free port, so the address can be put together only once it is
        // running. It reaches the form through loginArg.
        const std::string address = "http://127.0.0.1:" + std::to_string(service.port()) + "/account";
        facade.proxy<model::LoginList>().addLoginObj(
            Value::map({{"loginType", "NX"}, {"id", "42"}, {"loginArg", Value::list({address})}}), method);
        // Without this mediator no alert popup covers the forms, and the listener below keeps the
        // latest warning's text instead.
        facade.removeMediator(MediatorEvent::AlertMediator);
        owner.listen(*stage, EventType<AlertRequest>{AlertEvent::WARNING_TIPS.name},
                     [this](const AlertRequest& alert) { objection = alert.text; });
        facade.send(USER_LOGIN, {"NX"});
        loop.advance(100);
    }

    TextInput& input(std::string_view name) const {
        // Only the last popup is searched, because the login form stays beneath the registration
        // form and both have fields named user_txt and password_txt.
        auto& popup = dynamic_cast<DisplayObjectContainer&>(*layers->popupLayer()->children().back());
        return dynamic_cast<TextInput&>(*search(popup, name));
    }

    /// Types over whatever the field holds once it has the focus.
    void fill(std::string_view name, const std::string& text) {
        // The tap gives the field the focus, which decides where the text dispatched on the stage
        // goes. Clearing comes after it, since gaining the focus can itself change the content.
        tap(input(name));
        input(name).setText({});
        stage->dispatch(TEXT_INPUT, text);
    }

    void openRegistration() {
        tap("register_btn");
        loop.advance(600);
    }

    // The server shares this thread and answers only when polled, so the loop below runs until no
    // transfer is left. A form that is rejected sends nothing and skips the loop.
    void submit(const std::string& userName, const std::string& password, const std::string& repetition) {
        fill("user_txt", userName);
        fill("password_txt", password);
        fill("password2_txt", repetition);
        tap("reg_btn");
        while (network::transfersInFlight() > 0) service.poll();
        loop.advance(600);
    }

    bool isRegistering() const { return facade.retrieveMediator(MediatorEvent::RegisterUserMediator) != nullptr; }

    Ref<OwnLoginer> method = make<OwnLoginer>();
    std::string objection;
    devserver::HttpReply answer;
    std::vector<std::string> posts;
    // Port 0 asks the system for a free one. The handler uses posts and answer, so both must be
    // declared before the server, which also makes the server the first of them to be destroyed.
    devserver::HttpServer service{0, loop.clock(), [this](const devserver::HttpRequest& request) {
                                      posts.push_back(request.body);
                                      return answer;
                                  }};

private:
    static DisplayObject* search(DisplayObject& object, std::string_view name) {
        if (object.name() == name) return &object;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) {
                if (auto* found = search(*child, name)) return found;
            }
        }
        return nullptr;
    }
};

TEST_F(OwnAccountTest, PromptsGiveWayAndThePasswordIsMasked) {
    shoot("own_login");
    TextInput& password = input("password_txt");
    tap(password);
    EXPECT_EQ(password.text(), "");
    EXPECT_TRUE(password.displayAsPassword());

    tap(input("user_txt"));
    // The password field has lost the focus while empty, so its prompt is back and must be
    // readable, not masked.
    EXPECT_EQ(password.text(), tr(3103));
    EXPECT_FALSE(password.displayAsPassword());
    EXPECT_FALSE(input("user_txt").displayAsPassword());
}

TEST_F(OwnAccountTest, LoginChecksItsFieldsInOrder) {
    // The name is judged before the password: an empty one gives 3106, three letters or a hyphen
    // 3110. Only "abcd" passes, and then the missing password gives 3107.
    for (const auto& [userName, text] : {std::pair{"", 3106}, {"abc", 3110}, {"ab-cd", 3110}, {"abcd", 3107}}) {
        fill("user_txt", userName);
        tap("userLogin_btn");
        EXPECT_EQ(objection, tr(text)) << userName;
    }
    tap("visitorLogin_btn");
    EXPECT_TRUE(method->logins.empty());

    fill("user_txt", std::string(25, 'a'));
    fill("password_txt", "secret");
    stage->dispatch(KEY_DOWN, {Key::Enter});
    // The field keeps 20 of the 25 letters typed, and the Enter key submits just as the button
    // would.
    EXPECT_EQ(method->logins, Value::List{Value::list({std::string(20, 'a'), "secret", 1})});
}

TEST_F(OwnAccountTest, RegistrationChecksItsFieldsInOrder) {
    openRegistration();
    const struct {
        std::string userName, password, repetition;
        int text;
    } cases[] = {{"", "", "", 3106},
                 {std::string(21, 'a'), "", "", 3110},
                 {"robin", "", "b", 3107},
                 {"robin", "a", "b", 3112},
                 {"robin", "a", "", 3107}};
    for (const auto& form : cases) {
        submit(form.userName, form.password, form.repetition);
        EXPECT_EQ(objection, tr(form.text)) << form.text;
    }
    shoot("registration");
    EXPECT_TRUE(posts.empty());
    tap("canel_btn");
    loop.advance(600);
    EXPECT_FALSE(isRegistering());
}

TEST_F(OwnAccountTest, RegistrationSignsTheConfirmedAccountIn) {
    openRegistration();
    // The reply differs from what is typed in both name and password, so the login recorded below
    // shows that the server's values are used.
    answer.body = R"({"result": 0, "data": {"username": "robin", "password": "confirmed"}})";
    submit("Robin", "a&b", "a&b");
    // The ampersand in the password is sent as %26, since a bare one would start a new field. The
    // client_id is the id given to the login object in the fixture.
    EXPECT_EQ(posts, std::vector<std::string>{
                         "ctrl=user&action=reg&username=Robin&password=a%26b&password2=a%26b&client_id=42"});
    EXPECT_EQ(method->logins, Value::List{Value::list({"robin", "confirmed", 1})});
    EXPECT_FALSE(isRegistering());
}

TEST_F(OwnAccountTest, AFailedRegistrationSaysWhyAndKeepsTheForm) {
    const auto& alerts = record(ALERT_SHOW_VIEW);
    const auto busy = make<BusyCounter>();
    facade.registerMediator(busy);
    openRegistration();
    // A text as result is shown as it is and a number as its digits, not as the text with that
    // number. A failed status, a body that is not JSON and one without a result all give the
    // general text 2018.
    const std::pair<devserver::HttpReply, std::string> cases[] = {
        {{.body = R"({"result": "Taken"})"}, "Taken"},
        {{.body = R"({"result": 3106})"}, "3106"},
        {{.status = 500}, tr(2018)},
        {{.body = "<html>"}, tr(2018)},
        {{.body = "{}"}, tr(2018)},
    };
    for (const auto& [reply, text] : cases) {
        answer = reply;
        submit("robin", "a", "a");
        // Each post must have raised exactly one alert. The test stops here otherwise, as back()
        // on an empty list would be undefined.
        ASSERT_EQ(alerts.size(), posts.size());
        EXPECT_EQ(alerts.back().text, text);
        EXPECT_EQ(busy->shown, posts.size());
        EXPECT_EQ(busy->removed, posts.size());
    }
    // After five failures the form is still open for another try, and no login has been attempted.
    EXPECT_TRUE(isRegistering());
    EXPECT_TRUE(method->logins.empty());
}

}  // namespace
}  // namespace velmor
