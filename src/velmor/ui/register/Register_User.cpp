/*
 * Collects a user name and a password typed twice, and bubbles them as a Registration when nothing
 * speaks against them. initContent creates the fields and keeps them as members; submit reads them
 * afresh at each press and lets objectionTo judge the copy. An objection becomes a warning and the
 * event is not raised. The form does not close itself after a submit, only on cancel.
 */
#include "velmor/ui/register/Register_User.h"

#include "component/ComponentFactory.h"
#include "component/layout/LRBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "core/utils/RegExpTool.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/login/AccountTexts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/StyledInput.h"

namespace velmor::ui {
namespace {

using namespace AccountTexts;

constexpr int kTextRepetition = 3108;
constexpr int kTextCancel = 3109;
constexpr int kTextPasswordsDiffer = 3112;

constexpr double kRowWidth = 450;

// Puts a caption and an input on one row, and returns the input so that the caller can keep it.
Ref<TextInput> addField(GSpriteUI& column, int caption, std::string name) {
    const auto input = getTextInput(std::move(name), "textInput_B", 290, 56);
    column.addChild(make<LRBox>(kRowWidth, getLabel(captioned(caption), "g_font1021_l"), input));
    return input;
}

/// The text that says what is wrong, if anything is.
std::optional<int> objectionTo(const Registration& form) {
    // The first failed check wins, so the player sees one warning at a time: an empty user name is
    // reported even if the passwords differ too.
    if (form.username.empty()) return kUserNameNeeded;
    if (!RegExpTool::checkUser(form.username)) return kBadUserName;
    // Comes before the comparison, as two empty passwords would count as equal.
    if (form.password.empty() || form.password2.empty()) return kPasswordNeeded;
    if (form.password != form.password2) return kTextPasswordsDiffer;
    return std::nullopt;
}

}  // namespace

void Register_User::initData(const RegisterUserArgs&) {
    setData({.title = getImage("title_str_register")});
}

void Register_User::initContent() {
    PagePopup::initContent();
    const auto column = content().addChild(make<VBox>(15, HAlign::Center), kCentered);
    addFields(*column);
    addButtons(*column);
}

void Register_User::addFields(GSpriteUI& column) {
    userName_ = addField(column, kUserName, "user_txt");
    password_ = addField(column, kPassword, "password_txt");
    repetition_ = addField(column, kTextRepetition, "password2_txt");
    password_->setDisplayAsPassword(true);
    repetition_->setDisplayAsPassword(true);
    // Links the fields from top to bottom for the tab key, so all three have to exist by now.
    userName_->setNextTabFocus(password_);
    password_->setNextTabFocus(repetition_);
}

void Register_User::addButtons(GSpriteUI& column) {
    column.addChild(make<LRBox>(
        kRowWidth, getButton(tr(kTextCancel), "canel_btn", owned(&Register_User::remove), ButtonTheme::buttonB),
        getButton(tr(kRegister), "reg_btn", owned(&Register_User::submit), ButtonTheme::buttonB)));
}

void Register_User::submit() {
    const Registration form{userName_->text(), password_->text(), repetition_->text()};
    // The text fields are left as they are, so the player can correct the entry and submit again.
    if (const auto objection = objectionTo(form)) return raiseAlert(*this, {AlertEvent::WARNING_TIPS, tr(*objection)});
    bubble(REGISTER_USER, form);
}

}  // namespace velmor::ui
