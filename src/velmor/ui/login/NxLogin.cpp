#include "velmor/ui/login/NxLogin.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "core/utils/RegExpTool.h"
#include "velmor/Config.h"
#include "velmor/events/AccountEvent.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/login/LoginObj.h"
#include "velmor/ui/login/AccountTexts.h"
#include "velmor/ui/widget/StyledInput.h"

namespace velmor::ui {
namespace {

using namespace AccountTexts;

constexpr int kTextVisitor = 3101;
constexpr int kTextSignIn = 3104;

constexpr char kVisitorLoginType[] = "QUICK";
constexpr std::size_t kLongestEntry = 20;
constexpr double kGap = 9;

/// Shows its prompt as its text for as long as it is empty and without the focus.
Ref<TextInput> promptedInput(std::string name, int prompt, bool isSecret) {
    const auto input = getTextInput(std::move(name), "textInput_A", 311, 56);
    input->setAlpha(0.9);
    input->setMaxChars(kLongestEntry);
    input->setText(tr(prompt));
    input->listen(*input, TextInput::FOCUS_IN, [&field = *input, isSecret] {
        if (field.text() == tr(kUserName) || field.text() == tr(kPassword)) field.setText({});
        field.setDisplayAsPassword(isSecret);
    });
    input->listen(*input, TextInput::FOCUS_OUT, [&field = *input, prompt] {
        if (!field.text().empty()) return;
        field.setText(tr(prompt));
        field.setDisplayAsPassword(false);
    });
    return input;
}

/// The text that says what is wrong, if anything is.
std::optional<int> objectionTo(const std::string& userName, const std::string& password) {
    if (userName == tr(kUserName)) return kUserNameNeeded;
    if (!RegExpTool::checkUser(userName)) return kBadUserName;
    if (password == tr(kPassword)) return kPasswordNeeded;
    return std::nullopt;
}

}  // namespace

NxLogin::NxLogin() : GPopup(Config::SWF_W, Config::SWF_H, {.isCenter = false, .isModal = false}) {}

void NxLogin::initData(const NxLoginArgs& args) {
    loginType_ = args.method->loginType;
    const auto column = addChild(make<VBox>(kGap, HAlign::Center), {.horizontalCenter = 0, .bottom = 10});
    userName_ = column->addChild(promptedInput("user_txt", kUserName, false));
    password_ = column->addChild(promptedInput("password_txt", kPassword, true));
    listen(*password_, TextInput::ENTER, &NxLogin::logIn);
    addButtons(*column);
}

void NxLogin::addButtons(GSpriteUI& column) {
    const auto row = column.addChild(make<HBox>(kGap));
    row->addChild(getButton(tr(kTextSignIn), "userLogin_btn", owned(&NxLogin::logIn), ButtonTheme::buttonB, 152, 60));
    const auto register_ = [this] { bubble(USER_REGISTER); };
    row->addChild(getButton(tr(kRegister), "register_btn", owned(register_), ButtonTheme::buttonB, 152, 60));

    const auto visit = [this] { bubble(USER_LOGIN, {.type = kVisitorLoginType}); };
    column.addChild(getButton(tr(kTextVisitor), "visitorLogin_btn", owned(visit), ButtonTheme::buttonB, 314, 60));
}

void NxLogin::logIn() {
    if (const auto objection = objectionTo(userName_->text(), password_->text())) {
        return raiseAlert(*this, {AlertEvent::WARNING_TIPS, tr(*objection)});
    }
    bubble(USER_LOGIN, {.type = loginType_, .arg = credentials(userName_->text(), password_->text())});
}

}  // namespace velmor::ui
