#pragma once

#include "component/GList.h"
#include "velmor/module/email/EmailObj.h"

namespace velmor {
class GButton;
class GLabel;
class GScrollText;
}  // namespace velmor

namespace velmor::ui {

/// The mail tab: the list of mails beside a reader for the chosen one.
class EmailContent : public AnchorBox {
public:
    EmailContent(const model::Rows<model::EmailObj>& mails, Size size);

    /// Also clears the reader.
    void removeMail(const Ref<model::EmailObj>& mail);
    /// Shows what the chosen mail holds now.
    void showAttachments();

private:
    void addList(const model::Rows<model::EmailObj>& mails);
    void addReader();
    void addButtons();
    void showEmptyNotice();
    void choose(const Ref<model::EmailObj>& mail);
    /// Null clears the reader.
    void read(Ref<model::EmailObj> mail);
    void askToDelete();

    Ref<model::EmailObj> chosen_;
    Ref<GList<model::EmailObj>> list_;
    Ref<GLabel> title_;
    Ref<GScrollText> body_;
    Ref<GList<model::CountItem>> attachments_;
    Ref<GLabel> sender_;
    Ref<GLabel> date_;
    Ref<GButton> deleteButton_;
    Ref<GButton> claimButton_;
};

}  // namespace velmor::ui
