#include "velmor/ui/handBook/HandBookList.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/MBox.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

constexpr int kBlockSize = 6;
constexpr int kPageSize = 2 * kBlockSize;
constexpr Size kPageArea{725, 520};
constexpr Size kArrowSize{42, 60};
constexpr double kArrowGap = 40;

}  // namespace

HandBookList::HandBookList() : AnchorBox(kPageArea.width + 2 * (kArrowGap + kArrowSize.width), kPageArea.height) {
    addChild(getImage("handbook_book"), kCentered)->setTouchable(false);
    left_ = createArrow("left_btn", -kPageSize);
    left_->setScaleX(-1);
    addChild(left_, {.left = 0, .verticalCenter = 0});
    page_ = addChild(make<AnchorBox>(kPageArea.width, kPageArea.height), kCentered);
    right_ = addChild(createArrow("right_btn", kPageSize), {.right = 0, .verticalCenter = 0});
    addChild(getCloseButton(owned([this] { dispatch(REMOVE_HAND_BOOK); })), {.right = 14, .top = -42});
}

Ref<GButton> HandBookList::createArrow(std::string name, int step) {
    return getButton({}, std::move(name), owned([this, step] { showPage(index_ + step); }), ButtonTheme::buttonC,
                     kArrowSize.width, kArrowSize.height);
}

void HandBookList::setList(Definitions definitions) {
    definitions_ = std::move(definitions);
    showPage(0);
}

void HandBookList::showPage(int index) {
    index_ = index;
    page_->removeChildAll();
    page_->addChild(createBlock(index));
    page_->addChild(createBlock(index + kBlockSize), {.right = 0, .top = 0});
    left_->setVisible(index > 0);
    right_->setVisible(index + kPageSize < count());
}

Ref<Control> HandBookList::createBlock(int first) {
    const auto block = make<MBox>(2, 60, 20, CardAvatar::kWidth, CardAvatar::kHeight);
    for (int i = first; i < std::min(first + kBlockSize, count()); ++i) {
        const auto& definition = definitions_[static_cast<std::size_t>(i)];
        const auto face = block->addChild(make<CardAvatar>(definition));
        onTouchEnd(*face, owned([this, definition] { dispatch(SHOW_CARD_CONTENT, definition); }));
    }
    return block;
}

}  // namespace velmor::ui
