/*
 * Shows the notices' titles in a list and the chosen notice in a panel beside it. initData has to
 * hand over the notices before initContent builds both halves. From then on the list passes the
 * selected notice straight to the panel's setData, and the popup itself takes no part.
 */
#include "velmor/ui/alert/Announcement.h"

#include "component/ComponentFactory.h"
#include "component/GScrollText.h"
#include "component/layout/VBox.h"
#include "core/utils/DateUtil.h"

namespace velmor::ui {
namespace {

constexpr Size kRowSize{365, 64};
constexpr Rect kRowGrid{39, 44, 1, 25};
constexpr Size kPanelSize{392, 433};

class AnnouncementItem : public GListItem<Notice> {
public:
    AnnouncementItem() : GListItem(kRowSize.width, kRowSize.height) {
        addChild(getScale9Image("item_bg", kRowGrid, kRowSize.width, kRowSize.height));
        // Added after the background and before the title, so the highlight covers the first and
        // stays beneath the second.
        highlight_ = addChild(getScale9Image("item_selected", kRowGrid, kRowSize.width, kRowSize.height));
        title_ = addChild(getTrueTypeLabel({}, "g_font1050_l", kRowSize.width - 40), {.left = 15, .verticalCenter = 0});
    }

private:
    void drawItem(const Ref<Notice>& notice) override { title_->setText(notice->Title); }
    void drawSelection() override { highlight_->setVisible(isSelected()); }

    Ref<DisplayObject> highlight_;
    Ref<GLabel> title_;
};

class AnnouncementContent : public AnchorBox {
public:
    AnnouncementContent() : AnchorBox(kPanelSize.width, kPanelSize.height) {
        addChild(getScale9Image("scene_shadow_bg", {53, 38, 12, 8}, kPanelSize.width, kPanelSize.height));
        // The column is centred in a panel 392 wide, so the title and body, 382 wide, keep 5 free
        // on either side. The date is 372 wide and right-aligned, which sets it 10 in from the
        // edge.
        const auto column = addChild(make<VBox>(10, HAlign::Center), kCentered);
        title_ = column->addChild(getTrueTypeLabel({}, "g_font1055_c", 382));
        body_ = column->addChild(getScrollText({}, "g_font1086_l", 382, 333));
        date_ = column->addChild(getLabel({}, "g_font1055_r", 372));
    }

    void setData(const Ref<Notice>& notice) {
        title_->setText(notice->Title);
        body_->setText(notice->Content);
        // Time is in seconds and is passed on in milliseconds. It is a double, so 1700000000
        // becomes 1700000000000 without overflowing a 32-bit integer.
        date_->setText(DateUtil::getGreenwichDate(notice->Time * 1000));
    }

private:
    Ref<GLabel> title_;
    Ref<GScrollText> body_;
    Ref<GLabel> date_;
};

}  // namespace

void Announcement::initData(std::vector<Ref<Notice>> notices) {
    notices_ = std::move(notices);
    setData({.title = getImage("title_str_announcement")});
}

void Announcement::initContent() {
    PagePopup::initContent();
    content().setLayout(
        horizontalLayout({.gap = 10, .horizontalAlign = HAlign::Center, .verticalAlign = VAlign::Middle}));
    const auto list = content().addChild(getList<Notice>(
        kRowSize.width, kPanelSize.height, verticalLayout({.gap = 3, .horizontalAlign = HAlign::Justify})));
    const auto panel = content().addChild(make<AnnouncementContent>());

    list->setRowType<AnnouncementItem>();
    list->setDataProvider(notices_);
    // The callback is owned by the panel, because setData is the panel's method and works on its
    // labels.
    list->onSelect(panel->owned(&AnnouncementContent::setData));
    // With no notices nothing is selected, and the panel keeps its empty labels.
    if (!notices_.empty()) list->setSelectedIndex(0);
}

}  // namespace velmor::ui
