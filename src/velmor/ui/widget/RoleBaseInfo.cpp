/*
 * Builds a row of currency plates in the order of the given kinds and ties each number to the
 * count of its item. A kind given twice gets two plates. Each item must be non-null, as its count
 * is read at once.
 */
#include "velmor/ui/widget/RoleBaseInfo.h"

#include "component/ComponentFactory.h"
#include "component/layout/AnchorBox.h"
#include "platform/value/Number.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr Size kPlateSize{107, 30};
constexpr Rect kPlateGrid{10, 10, 7, 7};
constexpr double kNumberInset = 7;
constexpr double kIconGap = 4;

}  // namespace

RoleBaseInfo::RoleBaseInfo(const model::RoleObj& role, const std::vector<Kind>& kinds) : HBox(5) {
    for (const Kind kind : kinds) {
        switch (kind) {
            case GOLD: addCurrency("gold", role.Gold); break;
            case MONEY: addCurrency("money", role.Money); break;
            case HONOUR: addCurrency("honour", role.Honour); break;
        }
    }
}

void RoleBaseInfo::addCurrency(const std::string& name, const Ref<model::ItemObj>& item) {
    const auto icon = make<AnchorBox>();
    const double frameWidth = icon->addChild(getImage("border_26"), kCentered)->width();
    icon->addChild(getImage("icon_" + name), kCentered);

    // The plate starts under the middle of the icon's frame, so half the frame stands out on the
    // left: a frame 40 wide makes the box 107 + 20 = 127.
    const auto box = addChild(make<AnchorBox>(kPlateSize.width + frameWidth / 2, kPlateSize.height));
    box->addChild(getScale9Image("border_25", kPlateGrid, kPlateSize.width, kPlateSize.height), {.right = 0, .top = 0});
    box->addChild(icon, {.left = 0, .verticalCenter = 0});
    const auto number = box->addChild(getLabel({}, "g_font1007_r"), {.right = kNumberInset, .verticalCenter = 0});
    number->setName(name);
    // The room is what the icon, the gap and the inset leave of the plate: 107 - 20 - 7 - 4 = 76
    // for a frame 40 wide. The text is set before the fitting, which measures the present text.
    const auto show = [number, room = kPlateSize.width - frameWidth / 2 - kNumberInset - kIconGap](double count) {
        number->setText(numberText(count));
        shrinkToFit(*number, room);
    };
    show(item->Num);
    watch(item->Num, show);
}

}  // namespace velmor::ui
