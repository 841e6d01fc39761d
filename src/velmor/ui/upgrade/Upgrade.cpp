/*
 * Shows an old and a new value side by side: three rows of figures for a level, a pair of badges
 * for a rank. initData() has to come first, as it stores the values and sets the size that the
 * content is then fitted into. The two contents share a base class that draws the title, builds a
 * row with its arrow, and sounds the fanfare. A turning glow lies behind it all.
 */
#include "velmor/ui/upgrade/Upgrade.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "core/text/Langage.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RankHonourObj.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

using model::LevelInfo;
using model::RoleObj;

constexpr int kTextLevel = 3141;
constexpr int kTextLeadership = 7481;
constexpr int kTextBagSize = 3374;
constexpr int kTextRank = 3179;

constexpr char kFanfare[] = "victory";
constexpr char kUnknown[] = "-";  ///< For a level or rank that the tables lack.
constexpr double kGlowTickMs = 100;

Ref<GLabel> captionLabel(int text) {
    return getLabel(captioned(text), "g_font1068_l");
}

/// What both contents have: the fanfare, the title and the way a change is shown.
class UpgradeContent : public AnchorBox {
protected:
    UpgradeContent(double w, double h) : AnchorBox(w, h) {
        // The offset counts from the middle, so the title is centred 10 above the top edge: at a
        // height of 200 it is -110.
        addChild(getImage("title_str_upgrade"), {.horizontalCenter = 0, .verticalCenter = -h / 2 - 10});
    }

    struct RowLook {
        double height;
        double gap;
        bool hasBar;
    };

    Ref<AnchorBox> changeRow(const RowLook& look, const Ref<Control>& caption, const Ref<Control>& from,
                             const Ref<Control>& to) const {
        const auto row = make<AnchorBox>(box().width, look.height);
        // The bar goes in before the line, so that it lies beneath the figures.
        if (look.hasBar) row->addChild(getImage("bar_16", box().width, look.height));
        const auto line = row->addChild(make<HBox>(look.gap, VAlign::Middle), kCentered);
        line->addChild(caption);
        line->addChild(from);
        line->addChild(getImage("icon_arrows_right"));
        line->addChild(to);
        return row;
    }

    void onAddedToStage() override {
        AnchorBox::onAddedToStage();
        // A bubbling event needs parents to climb through, so the fanfare waits for the stage;
        // sent from the constructor, it would reach nobody above.
        bubble(SoundEvent::PlaySfx, {.name = kFanfare, .sfx = Manager::uiLibrary().getSound(kFanfare)});
    }
};

class LevelUpgarde : public UpgradeContent {
public:
    LevelUpgarde(double w, double h, const RoleObj& role, int oldLevel, int newLevel) : UpgradeContent(w, h) {
        const auto column = addChild(make<VBox>(5, HAlign::Center, w, h));
        column->setVerticalAlign(VAlign::Middle);
        // The pointer to member picks the figure, so one lambda reads the same field from the old
        // and the new level.
        const auto addRow = [&](int caption, int LevelInfo::*figure, bool hasBar) {
            column->addChild(changeRow({48, 38, hasBar}, captionLabel(caption),
                                       figureLabel(role.getLevelInfo(oldLevel), figure),
                                       figureLabel(role.getLevelInfo(newLevel), figure)));
        };
        addRow(kTextLevel, &LevelInfo::level, true);
        addRow(kTextLeadership, &LevelInfo::leadership, false);
        addRow(kTextBagSize, &LevelInfo::bagSize, true);
    }

private:
    static Ref<GLabel> figureLabel(const std::optional<LevelInfo>& info, int LevelInfo::*figure) {
        // Unary * binds tighter than .*, so this reads the field of the info inside the optional.
        // An empty optional gives the dash.
        return getLabel(info ? std::to_string(*info.*figure) : kUnknown, "g_font1007_l");
    }
};

class RankUpgrade : public UpgradeContent {
public:
    RankUpgrade(double w, double h, const RoleObj& role, int oldRank, int newRank) : UpgradeContent(w, h) {
        addChild(changeRow({130, 20, true}, captionLabel(kTextRank), badge(role, oldRank), badge(role, newRank)),
                 kCentered);
    }

private:
    static Ref<VBox> badge(const RoleObj& role, int rank) {
        const auto row = role.getRankHonourObj(rank);
        const auto stack = make<VBox>(0, HAlign::Center);
        // A rank that the table lacks has no picture and shows the dash alone. For the others, the
        // role's camp selects both picture and name.
        if (row) stack->addChild(getImage(row->imageFor(role.Camp), 30, 30));
        stack->addChild(getLabel(row ? tr(row->nameFor(role.Camp)) : kUnknown, "g_font1007_l"));
        return stack;
    }
};

}  // namespace

void Upgrade::initData(const UpgradeArgs& args) {
    args_ = args;
    // isRank() reads args_, so the size can be chosen only after they are stored.
    setSize(390, isRank() ? 157 : 245);
}

void Upgrade::initContent() {
    const double w = content().width();
    const double h = content().height();
    if (isRank()) {
        content().addChild(make<RankUpgrade>(w, h, *args_.roleObj, args_.oldValue, args_.newValue));
    } else {
        content().addChild(make<LevelUpgarde>(w, h, *args_.roleObj, args_.oldValue, args_.newValue));
    }
    addGlow();
}

void Upgrade::addGlow() {
    // Index 0 puts the glow behind the children that are already there.
    const auto glow = addChildAt(getImage("glow_2"), 0);
    glow->centerPivot();
    glow->setScale(2);
    // With the pivot in its centre, the glow turns in place around the middle of the top edge.
    glow->setPosition(box().width / 2, 0);
    glow->setTouchable(false);
    // The lambda holds a plain reference, so the glow must stay a child of this popup for as long
    // as the timer runs.
    every(kGlowTickMs, [&glow = *glow] { glow.setRotation(glow.rotation() + 1); });
}

}  // namespace velmor::ui
