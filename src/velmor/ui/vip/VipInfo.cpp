/*
 * Builds a row showing how far a player's payments have come between two VIP levels, or one
 * sentence when no higher level remains. A change in the paid sum only marks the row as out of
 * date; the next draw discards the old children and composes new ones from the role's current
 * level, its successor and the sum.
 */
#include "velmor/ui/vip/VipInfo.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/value/Text.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

constexpr int kTextProgress = 3557;
constexpr int kTextTopLevel = 3558;
constexpr Size kBarBox{238, 35};
constexpr double kBarHeight = 34;
constexpr Rect kBarGrid{11, 12, 3, 8};

Ref<Control> createLevelIcon(const model::VipObj& level) {
    return getImageLoader("vip_" + std::to_string(level.BaseId));
}

Ref<Control> createProgress(int value, int maximum) {
    const auto box = make<AnchorBox>(kBarBox.width, kBarBox.height);
    const auto bar = box->addChild(getProgressBar({}, kBarBox.width), kCentered);
    bar->setSkins(getScale9Image("progressBar_background", kBarGrid), getScale9Image("progressBar_middle_5", kBarGrid));
    bar->setHeight(kBarHeight);
    bar->setRange(0, maximum);
    bar->setValue(value);
    box->addChild(getScale9Image("progressBar_front", kBarGrid, kBarBox.width, kBarHeight), kCentered);
    box->addChild(getLabel(outOf(value, maximum), "g_font1013_l"), kCentered);
    return box;
}

Ref<Control> createMoney(int diamonds) {
    const auto block = make<HBox>(2, VAlign::Middle);
    block->addChild(getImageLoader("icon_money"));
    // The sum can pass the next threshold while the level still lags: 320 paid towards 300 gives
    // -20, shown as 0.
    block->addChild(getLabel(std::to_string(std::max(0, diamonds)), "g_font1017_l"));
    return block;
}

}  // namespace

VipInfo::VipInfo(double gap, Ref<model::RoleObj> role, const model::Rows<model::VipObj>& levels)
    : HBox(gap, VAlign::Middle), role_(std::move(role)), topLevel_(static_cast<int>(levels.size()) - 1) {
    // The sum changes before the level does, so the parts wait for the next layout pass.
    watch(role_->PayNum, [this] { invalidate(Dirty::Data); });
}

void VipInfo::draw() {
    if (isInvalid(Dirty::Data)) {
        removeChildAll();
        addParts();
    }
    HBox::draw();
}

void VipInfo::addParts() {
    const auto addWords = [this](const std::string& words) { addChild(getLabel(words, "g_font1037_l")); };
    const model::VipObj& level = *role_->vipObj.get();
    // Levels count from 0, so with 11 of them the top is 10. The second test also keeps the
    // dereference below from meeting null.
    if (level.BaseId >= topLevel_ || !level.nextVipObj) return addWords(tr(kTextTopLevel));

    const model::VipObj& next = *level.nextVipObj;
    std::vector<std::string> pieces = split(tr(kTextProgress), "{X}");
    // Pads a translation that has fewer than two placeholders, so that indices 0 to 2 stay valid.
    pieces.resize(3);
    addWords(pieces[0]);
    addChild(createLevelIcon(level));
    // Both figures count from the current level's threshold: with thresholds 100 and 300 and 150
    // paid, the bar reads 50/200 and 150 is still due.
    addChild(createProgress(role_->PayNum - level.PayNum, next.PayNum - level.PayNum));
    addWords(pieces[1]);
    addChild(createMoney(next.PayNum - role_->PayNum));
    addWords(pieces[2]);
    addChild(createLevelIcon(next));
}

}  // namespace velmor::ui
