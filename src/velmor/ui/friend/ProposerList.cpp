/*
 * Builds rows that each show a proposing player with two answers, refuse before accept; either
 * answer bubbles its event with the player's role id.
 */
#include "velmor/ui/friend/ProposerList.h"

#include "component/layout/HBox.h"
#include "velmor/ui/friend/Friend.h"

namespace velmor::ui {
namespace {

constexpr int kTextAccept = 3322;
constexpr int kTextRefuse = 3440;

class ProposerItem : public PlayerItem {
public:
    explicit ProposerItem(double w) : PlayerItem(w, true) {
        const auto answers = addChild(make<HBox>(10), {.right = 20, .verticalCenter = 0});
        answers->addChild(createButton(kTextRefuse, "del_btn", Friend::NO_AGREE_REQUEST));
        answers->addChild(createButton(kTextAccept, "accept_btn", Friend::AGREE_REQUEST));
    }
};

}  // namespace

ProposerList::ProposerList(Size size) : PlayerList(size.width, size.height) {
    // The width goes on to the constructor of each row.
    list().setRowType<ProposerItem>(size.width);
}

}  // namespace velmor::ui
