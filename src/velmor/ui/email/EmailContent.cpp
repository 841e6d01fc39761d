/*
 * Lists mails beside a reader and turns taps into events for the popup around it. A chosen row
 * goes through choose to read, which fills the reader and ends in showAttachments, where the claim
 * button is shown or hidden. The buttons act on chosen_, and while that is null both are hidden.
 * The constructor has to create the widgets before its first read(nullptr), because read writes to
 * them.
 */
#include "velmor/ui/email/EmailContent.h"

#include "component/ComponentFactory.h"
#include "component/GScrollText.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "core/utils/DateUtil.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/email/Email.h"
#include "velmor/ui/widget/BaseThumb.h"
#include "velmor/ui/widget/ShrinkToFit.h"
#include "velmor/ui/widget/ThumbGroupItem.h"

namespace velmor::ui {
namespace {

constexpr int kTextClaim = 3137;
constexpr int kTextDelete = 3212;
constexpr int kTextNoMail = 3285;
constexpr int kTextDeleteUnclaimed = 3433;

constexpr Size kRowSize{386, 62};
constexpr double kRowGap = 3;
// A title starts at 50 and may run to 370, which leaves 16 of the row's 386 free on the right.
constexpr double kRowTitleRoom = 320;
constexpr Size kReaderSize{317, 380};
constexpr double kReaderInset = 15;
// Leaves a margin on both sides of the reader: 15 on the left and 317 - 15 - 286 = 16 on the
// right.
constexpr double kTextWidth = 286;
constexpr double kBodyHeight = 225;
constexpr double kTileGap = 5;

class EmailItem : public VelmorListItem<model::EmailObj> {
public:
    EmailItem()
        : VelmorListItem(kRowSize.width, kRowSize.height),
          unread_(addChild(getImage("icon_tips"), {.left = 16, .verticalCenter = 0})),
          title_(addChild(getTrueTypeLabel({}, "g_font1008_l"), {.left = 50, .verticalCenter = 0})) {}

private:
    void drawItem(const Ref<model::EmailObj>& mail) override {
        unread_->setVisible(mail->Flag == model::EmailObj::kUnread);
        title_->setText(mail->Title);
        shrinkToFit(*title_, kRowTitleRoom);
    }

    Ref<GImage> unread_;
    Ref<GLabel> title_;
};

}  // namespace

EmailContent::EmailContent(const model::Rows<model::EmailObj>& mails, Size size) : AnchorBox(size.width, size.height) {
    addList(mails);
    addReader();
    addButtons();
    read(nullptr);
    if (mails.empty()) showEmptyNotice();
}

void EmailContent::addList(const model::Rows<model::EmailObj>& mails) {
    list_ = addChild(getList<model::EmailObj>(kRowSize.width, height(), verticalLayout({.gap = kRowGap})));
    list_->setName("mails");
    list_->setRowType<EmailItem>();
    list_->setDataProvider(mails);
    list_->onSelect(owned(&EmailContent::choose));
}

void EmailContent::addReader() {
    const auto reader = addChild(make<AnchorBox>(kReaderSize.width, kReaderSize.height), {.right = 0, .top = 0});
    reader->setName("reader");
    reader->addChild(getScale9Image("scene_shadow_bg", {53, 38, 12, 8}, kReaderSize.width, kReaderSize.height));
    title_ = reader->addChild(getTrueTypeLabel({}, "g_font1033_c"), {.horizontalCenter = 0, .top = 10});
    body_ =
        reader->addChild(getScrollText({}, "g_font1012_l", kTextWidth, kBodyHeight), {.left = kReaderInset, .top = 42});
    body_->setHtml(true);

    attachments_ = getList<model::CountItem>(kTextWidth, BaseThumb::kSize,
                                             horizontalLayout({.gap = kTileGap, .horizontalAlign = HAlign::Right}));
    attachments_->setRowType<ThumbGroupItem>(BaseThumb::kSize, BaseThumb::kSize);
    reader->addChild(attachments_, {.right = kReaderInset, .bottom = 35});

    const auto signature = reader->addChild(make<HBox>(10, VAlign::Middle), {.right = kReaderInset, .bottom = 10});
    sender_ = signature->addChild(getTrueTypeLabel({}, "g_font1079_l"));
    // A sender's name is shown as plain text, unlike the body, which is read as HTML.
    sender_->setHtml(false);
    date_ = signature->addChild(getTrueTypeLabel({}, "g_font1024_l"));
}

void EmailContent::addButtons() {
    const auto row = addChild(make<AnchorBox>(kReaderSize.width, kButtonHeight), {.right = 0, .bottom = 0});
    // The mail is looked up at the tap, not when the button is made. chosen_ is set by then, since
    // the button is visible only for a mail with attachments.
    const auto claim = owned([this] { bubble(Email::ASK_GET_ANNEX, chosen_->Id); });
    deleteButton_ =
        row->addChild(getButton(tr(kTextDelete), "del_btn", owned(&EmailContent::askToDelete), ButtonTheme::buttonB),
                      {.left = kReaderInset, .top = 0});
    claimButton_ = row->addChild(getButton(tr(kTextClaim), "get_btn", claim, ButtonTheme::buttonK),
                                 {.right = kReaderInset, .top = 0});
}

// The list and the reader leave the screen here, but the members still hold them, so later calls
// to read or showAttachments have widgets to write to.
void EmailContent::showEmptyNotice() {
    removeChildAll();
    addChild(getLabel(tr(kTextNoMail), "g_font1068_c"), kCentered);
}

void EmailContent::choose(const Ref<model::EmailObj>& mail) {
    read(mail);
    if (mail->Flag == model::EmailObj::kUnread) bubble(Email::VIEW_EMAIL, mail->Id);
}

void EmailContent::read(Ref<model::EmailObj> mail) {
    chosen_ = std::move(mail);
    title_->setText(chosen_ ? chosen_->Title : "");
    shrinkToFit(*title_, kTextWidth);
    body_->setText(chosen_ ? chosen_->Content : "");
    sender_->setText(chosen_ ? chosen_->Name : "");
    // The factor 1000.0 makes the product a double: 1,700,000,000 becomes 1.7e12, which is past
    // the range of a 32-bit integer.
    date_->setText(chosen_ ? DateUtil::getGreenwichDateTime(chosen_->Time * 1000.0) : "");
    deleteButton_->setVisible(chosen_ != nullptr);
    showAttachments();
}

void EmailContent::showAttachments() {
    auto rewards = chosen_ ? chosen_->attachments() : std::vector<model::CountItem>{};
    // The button is decided before the filter below, so a reward without a definition can still be
    // claimed though it gets no tile. A mail with just one such reward shows an empty row and the
    // button.
    claimButton_->setVisible(!rewards.empty());
    std::erase_if(rewards, [](const model::CountItem& reward) { return !reward.hasDefinition(); });
    attachments_->setDataProvider(ThumbGroupItem::rowsOf(rewards));
}

void EmailContent::askToDelete() {
    // The id is copied now, so a later yes deletes the mail the question was about, even if
    // chosen_ has changed by then.
    const auto deleteMail = [this, id = chosen_->Id] { bubble(Email::ASK_DELETE_EMAIL, id); };
    if (chosen_->attachments().empty()) return deleteMail();
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = tr(kTextDeleteUnclaimed), .onYes = owned(deleteMail)});
}

// The reader is cleared even if it was showing a different mail. Removing the last row swaps the
// whole tab for the notice.
void EmailContent::removeMail(const Ref<model::EmailObj>& mail) {
    read(nullptr);
    list_->setSelectedIndex(-1);
    list_->removeItem(mail);
    if (list_->size() == 0) showEmptyNotice();
}

}  // namespace velmor::ui
