/*
 * Shows items in pages, or all at once when the page size is 0. `paginate` takes a new count and
 * goes back to the first page, and `showPage` asks the subclass for the items through `showItems`.
 * An arrow goes through `turnPage`, which fades the list out, swaps the items and fades it in
 * again.
 */
#include "velmor/ui/base/VelmorList.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "platform/tween/Tween.h"

namespace velmor::ui {
namespace {

constexpr double kVerticalGap = 5;
constexpr Rect kShadowGrid{6, 0, 6, 20};
constexpr double kFadeSeconds = 0.2;
constexpr double kSlide = 10;

}  // namespace

VelmorListBase::VelmorListBase(Ref<GListBase> list, double w, double h, const VelmorListOptions& options)
    : AnchorBox(w, h, VAlign::Middle, HAlign::Center),
      list_(addChildAt(std::move(list), 0)),
      pageSize_(options.pageCount),
      selectsFirst_(options.isDefaultSelection) {
    list_->setSize(w, h);
    list_->setLayout(TiledRowsLayout{.horizontalGap = options.horizontalGap, .verticalGap = kVerticalGap});
    list_->setAllowMultipleSelection(options.isMultipleSelection);
    if (pageSize_ > 0) addArrows();

    const auto shadow =
        addChild(getScale9Image("scene_divider", kShadowGrid, w, 0, "shadow"), {.horizontalCenter = 0, .bottom = -1});
    shadow->setVisible(false);
    shadow->setTouchable(false);
    listen(*list_, CONTENT_RESIZE, [this, shadow] { shadow->setVisible(list_->contentSize().height > box().height); });
}

void VelmorListBase::addArrows() {
    leftArrow_ = getButton("", "leftArrow_btn", owned([this] { turnPage(-1); }), ButtonTheme::buttonC, 0, 0);
    rightArrow_ = getButton("", "rightArrow_btn", owned([this] { turnPage(1); }), ButtonTheme::buttonC, 0, 0);
    // The left arrow is the same button mirrored.
    leftArrow_->setScaleX(-1);
    addChild(leftArrow_, {.left = -leftArrow_->width(), .verticalCenter = 0});
    addChild(rightArrow_, {.right = -leftArrow_->width(), .verticalCenter = 0});
}

int VelmorListBase::numPages() const {
    // Rounds up: 11 items in pages of 5 give 15 / 5 = 3 pages, and 10 give 14 / 5 = 2. No items
    // give 0 pages, which leaves both arrows disabled.
    return pageSize_ > 0 ? (itemCount_ + pageSize_ - 1) / pageSize_ : 1;
}

void VelmorListBase::paginate(int itemCount) {
    itemCount_ = itemCount;
    page_ = 0;
    showPage();
}

void VelmorListBase::showPage() {
    if (pageSize_ > 0) {
        // The last page may be short: page 2 of 11 items runs from 10 to 11, not to 15.
        showItems(page_ * pageSize_, std::min(itemCount_, (page_ + 1) * pageSize_));
        leftArrow_->setEnabled(page_ > 0);
        rightArrow_->setEnabled(page_ < numPages() - 1);
    } else {
        showItems(0, itemCount_);
    }
    // The flag is cleared as it is read, so later pages and later items select nothing by
    // themselves.
    if (std::exchange(selectsFirst_, false)) list_->setSelectedIndex(0);
}

void VelmorListBase::turnPage(int direction) {
    if (page_ + direction < 0 || page_ + direction >= numPages()) return;
    page_ += direction;
    // `page_` has already moved on, so a second quick tap drops the running fade and only the page
    // it leads to is shown.
    Tween::cancelAll(*list_);
    Tween::to(*list_, kFadeSeconds).alpha(0).x(-direction * kSlide).onComplete(owned([this] {
        list_->setX(0);
        Tween::to(*list_, kFadeSeconds).alpha(1);
        // The items change while the list is still transparent, at the very start of the fade in.
        showPage();
    }));
    dispatch(SWITCH_LIST);
}

}  // namespace velmor::ui
