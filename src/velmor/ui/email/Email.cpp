/*
 * Switches one popup between two tabs and passes outside results on to the one on show. The mail
 * tab is built at once from the store's list, while the message tab stays blank after its request
 * until updateMessage brings the rows. Deleting and claiming change the store first, then the mail
 * tab if it still exists.
 */
#include "velmor/ui/email/Email.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/module/email/EmailVO.h"
#include "velmor/ui/email/EmailContent.h"
#include "velmor/ui/email/MessageContent.h"

namespace velmor::ui {
namespace {

constexpr int kTextMail = 3636;
constexpr int kTextMessages = 3637;

constexpr Size kSize{830, 525};

// The values follow the order of navRows in initData, as navId() is compared with them.
enum Tab { kMailTab, kMessageTab };

}  // namespace

Email::Email() : PagePopup(kSize.width, kSize.height) {}

void Email::initData(const EmailArgs& args) {
    store_ = args.emailVO;
    std::ranges::stable_sort(store_->emailList, std::greater{}, &model::EmailObj::Time);
    setData({.title = getImage("title_str_mail"),
             .navRows = {{tr(kTextMail), "email_btn"}, {tr(kTextMessages), "message_btn"}}});
}

void Email::navTrigger(const NavRow& /*row*/) {
    removeContentAll();
    mails_.reset();
    if (navId() == kMailTab) {
        mails_ = content().addChild(make<EmailContent>(store_->emailList, room()));
    } else {
        bubble(ASK_MESSAGE_LIST);
    }
}

void Email::deleteEmail(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const auto mail = model::lookUp(store_->emailDict, id);
        std::erase(store_->emailList, mail);
        if (const auto tab = mails_.lock()) tab->removeMail(mail);
    }
}

void Email::getAnnex(const std::string& id) {
    if (const auto mail = model::lookUp(store_->emailDict, id)) mail->clearAttachments();
    if (const auto tab = mails_.lock()) tab->showAttachments();
}

void Email::updateMessage(const model::Rows<model::MessageObj>& rows) {
    // Rows that arrive after a switch back to the mails are dropped, or they would replace the
    // mail tab.
    if (navId() != kMessageTab) return;
    removeContentAll();
    content().addChild(make<MessageContent>(rows, room()));
}

}  // namespace velmor::ui
