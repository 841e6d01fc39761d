/*
 * Fills the mailbox from the server's map of mails and keeps its read flags. `initEmailList` has
 * `createMail` turn each entry into an `EmailObj` with finished texts and attachments, so the
 * definitions must be set by `reset` before it runs. The unread count is held apart from the
 * mails.
 */
#include "velmor/module/email/Email.h"

#include "core/text/Langage.h"

namespace velmor::model {
namespace {

/// A text id, or a list of one and its arguments.
std::string wordingOf(const Value& content) {
    // A copy, since the id is cut off the front: [12, 3, 5] is text 12 with the arguments 3 and 5,
    // and [12] is text 12 alone.
    Value::List parts = content.items();
    if (parts.empty()) return tr(content.asInt());
    const int id = parts.front().asInt();
    parts.erase(parts.begin());
    return parts.empty() ? tr(id) : installedLanguage().replaceArr(id, parts);
}

// `kind` picks the member of `CountItem` that takes the definition. An unknown id leaves it null,
// and the entry stays with its number.
template <class Definition>
std::vector<CountItem> attachmentsOf(const Value& annex, const Dict<Definition>& dict,
                                     Ref<Definition> CountItem::*kind) {
    std::vector<CountItem> attachments;
    for (const Value& entry : annex.items()) {
        attachments.push_back({.num = entry["num"].asInt()});
        attachments.back().*kind = lookUp(dict, entry["id"].asInt());
    }
    return attachments;
}

Ref<EmailObj> createMail(const std::string& id, const Value& data, const Definitions& definitions) {
    const auto mail = make<EmailObj>();
    // With Type 0 the three texts are literal; otherwise they are ids to be translated.
    const bool hasTextIds = data["Type"].asInt() != 0;
    mail->Id = id;
    mail->Title = hasTextIds ? tr(data["Title"].asInt()) : data["Title"].asText();
    mail->Name = hasTextIds ? tr(data["Name"].asInt()) : data["Name"].asText();
    mail->Content = hasTextIds ? wordingOf(data["Content"]) : data["Content"].asText();
    mail->Flag = data["Flag"].asInt();
    mail->Rid = data["Rid"].asInt();
    mail->ToRid = data["ToRid"].asInt();
    mail->Time = data["Time"].asInt();

    const Value& annex = data["Annex"];
    mail->cardList = attachmentsOf(annex["Card"], *definitions.cards, &CountItem::card);
    mail->itemList = attachmentsOf(annex["Item"], *definitions.items, &CountItem::item);
    mail->equipList = attachmentsOf(annex["Equipment"], *definitions.equips, &CountItem::equip);
    return mail;
}

}  // namespace

void Email::removeAll() {
    initEmailList({});
    setNewCount(0);
}

void Email::initEmailList(const Value& mails) {
    store_->emailList.clear();
    store_->emailDict.clear();
    for (const auto& [id, data] : mails.entries()) {
        const Ref<EmailObj> mail = createMail(id, data, definitions_);
        store_->emailList.push_back(mail);
        // List and dictionary share one object, so a flag set through either shows in both.
        store_->emailDict[id] = mail;
    }
}

void Email::viewEmail(std::string_view id) {
    const Ref<EmailObj> mail = lookUp(store_->emailDict, id);
    if (!mail) return;
    mail->Flag = EmailObj::kRead;
    if (store_->emailNewCount > 0) store_->emailNewCount -= 1;
}

}  // namespace velmor::model
