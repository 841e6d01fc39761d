/*
 * Holds the tabs, content and close button of a framed window and runs its opening and closing. A
 * window base builds the parts with `createNavList` and `createCloseButton`, then calls
 * `openWindow`, which ends in `showContent`. That unlocks the tabs and calls `initContent`, and a
 * tab's selection comes back through `navTrigger`.
 */
#include "velmor/ui/base/FramedWindow.h"

#include "component/ComponentFactory.h"
#include "velmor/ui/base/ListItemRendererA.h"
#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {
namespace {

constexpr double kNavGap = 3;
constexpr double kContentDelayMilliseconds = 250;

}  // namespace

FramedWindow::FramedWindow(Owner& view) : view_(view), content_(make<GSpriteUI>()) {
    content_->setName("content");
}

FramedWindow::~FramedWindow() = default;

int FramedWindow::navId() const {
    return nav_ ? nav_->selectedIndex() : 0;
}

void FramedWindow::initContent() {
    if (data_) selectNav(data_->chooseNavId);
}

void FramedWindow::removeContentAll() {
    content_->removeChildAll();
}

std::string FramedWindow::selectedButtonName() const {
    const auto row = nav_ ? nav_->selectedItem() : nullptr;
    return row ? row->name : "";
}

void FramedWindow::selectNav(int index) {
    if (nav_) nav_->setSelected(index, true);
}

Ref<Control> FramedWindow::createNavList() {
    if (!data_ || data_->navRows.empty()) return nullptr;
    std::vector<Ref<NavRow>> rows;
    for (const NavRow& row : data_->navRows) rows.push_back(make<NavRow>(row));

    nav_ = getList<NavRow>(kNavWidth, 0, verticalLayout({.gap = kNavGap, .horizontalAlign = HAlign::Justify}));
    nav_->setName("nav");
    nav_->setRowType<ListItemRendererA>(kNavWidth);
    nav_->setDataProvider(rows);
    nav_->setScrollBarVisible(false);
    // `showContent` makes the tabs touchable and `closeWindow` takes that back, so no tab can be
    // tapped during either zoom.
    nav_->setTouchable(false);  // until there is content to switch
    nav_->onSelect(view_.owned([this](const Ref<NavRow>& row) { navTrigger(*row); }));
    return nav_;
}

Ref<GButton> FramedWindow::createCloseButton(Callback<> close) {
    closeButton_ = getCloseButton(std::move(close));
    closeButton_->centerPivot();
    return closeButton_;
}

void FramedWindow::openWindow(DisplayObject& window, bool zooms) {
    if (!zooms) return showContent();
    zoomWindowIn(window);
    // The zoom in takes 0.2 seconds, so the content is built about 50 milliseconds after it should
    // have ended.
    contentDelay_ = view_.after(kContentDelayMilliseconds, [this] { showContent(); });
}

void FramedWindow::showContent() {
    if (nav_) nav_->setTouchable(true);
    initContent();
}

void FramedWindow::closeWindow(DisplayObject& window, Callback<> onClosed) {
    // A window closed within its first 250 milliseconds would otherwise get its content built
    // while it zooms out.
    contentDelay_.cancel();
    removeContentAll();
    if (nav_) nav_->setTouchable(false);
    // The button stays visible during the zoom out; disabled, it cannot start a second close.
    if (closeButton_) closeButton_->setEnabled(false);
    zoomWindowOut(window, std::move(onClosed));
}

}  // namespace velmor::ui
