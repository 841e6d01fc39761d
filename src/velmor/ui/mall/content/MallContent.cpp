#include "velmor/ui/mall/content/MallContent.h"

#include <algorithm>

#include "core/text/Langage.h"
#include "velmor/ui/widget/TabRow.h"

namespace velmor::ui {
namespace {

constexpr Size kTabSize{150, 56};
constexpr double kFrameHeight = 300;

}  // namespace

MallContent::MallContent(double w, Ref<model::RoleObj> role, std::span<const int> tabTexts,
                         const std::string& tabPrefix)
    : VBox(0, w), role_(std::move(role)) {
    tabs_ = addChild(make<TabRow>(0, ButtonTheme::buttonG, kTabSize, owned(&MallContent::showTab)));
    for (int number = 1; const int text : tabTexts) {
        tabs_->addTab(tr(text), tabPrefix + "_" + std::to_string(number++) + "_btn");
    }

    frame_ = addChild(make<AnchorBox>(w, kFrameHeight));
    frame_->addChild(getScale9Image("border_24", {71, 78, 4, 4}, w, kFrameHeight));
}

void MallContent::chooseTab(int index) {
    tabs_->choose(index);
}

void MallContent::showList(const Ref<GListBase>& list, int position) {
    if (list_) frame_->removeChild(*list_);
    list_ = frame_->addChild(list, kCentered);
    if (position > 0 && !list->isEmpty()) list->scrollToIndex(std::min(position, list->size() - 1));
}

}  // namespace velmor::ui
