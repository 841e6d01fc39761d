/*
 * Puts two panels beside the card, one for its captain skill and one for its buff skill, which
 * share their layout and behaviour through SkillPanel. A refresh bubbles a request, and the drawn
 * candidate comes back from outside through showCaptainSkill or showBuffSkill, which unlocks the
 * learn button. Learning bubbles a second event. When the card's skill then changes, the panel
 * shows the new one and discards the candidate.
 */
#include "velmor/ui/card/C_Skill.h"

#include "component/ButtonTheme.h"
#include "component/layout/MBox.h"
#include "core/text/Langage.h"
#include "platform/value/Number.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/buffSkill/BuffObj.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/card/GrowthEvent.h"
#include "velmor/ui/widget/RoleBaseInfo.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextOwnBuffs = 3042;
constexpr int kTextRefresh = 3058;
constexpr int kTextLearn = 3059;
constexpr int kTextCaptainSkill = 3065;
constexpr int kTextBuffSkill = 3066;
constexpr int kTextFreeRefreshes = 3067;
constexpr int kTextConfirmBuffRefresh = 3338;
constexpr int kTextConfirmCaptainRefresh = 3411;

// Used in the confirmation text alone; the refresh event carries the card's id and no amount.
constexpr int kRunesPerRefresh = 1;
constexpr Size kPanelSize{480, 200};
// The columns just fit the panel: 8 + 255 on the left and 205 + 8 on the right make 476 of 480, so
// widening either by more than 4 makes them overlap.
constexpr double kLeftWidth = 255;
constexpr double kRightWidth = 205;
constexpr Size kButtonSize{93, 52};

/// A skill's name over its description; both are empty without a skill.
class SkillText : public VBox {
public:
    SkillText(std::string name, double w) : VBox(4, w) {
        setName(std::move(name));
        name_ = addChild(getLabel({}, "g_font1070_l"));
        description_ = addChild(getParagraph({}, kAsideFont, w, 0, 50));
    }

    // Works for any type whose Name and Desc suit tr, which lets one widget serve both BuffObj and
    // BuffSkillObj.
    template <class Skill>
    void show(const Skill* skill) {
        name_->setText(skill ? tr(skill->Name) : " ");
        description_->setText(skill ? tr(skill->Desc) : "");
    }

    // The type must be spelled out because it cannot be deduced from nullptr; which skill type is
    // named makes no difference to the result.
    void clear() { show<model::BuffObj>(nullptr); }

private:
    Ref<GLabel> name_;
    Ref<GLabel> description_;
};

}  // namespace

/// The card's skill of one sort on the left, and the candidate for it on the right.
class SkillPanel : public AnchorBox {
public:
    template <class Skill>
    void showSkill(const Skill& candidate) {
        candidate_->show(&candidate);
        // This is the one place that enables learning, so the button works only while a candidate
        // is on show. A second refresh simply replaces the text.
        learn_->setEnabled(true);
    }

protected:
    /// `sort` is the middle of the buttons' names.
    SkillPanel(int title, const std::string& sort, EventType<> learn) : AnchorBox(kPanelSize.width, kPanelSize.height) {
        const auto left = addChild(make<VBox>(10, kLeftWidth), {.left = 8, .top = 6});
        left->addChild(getLabel(tr(title), kHeadingFont));
        current_ = left->addChild(make<SkillText>("current", kLeftWidth - 16));

        right_ = addChild(make<VBox>(8, HAlign::Center, kRightWidth), {.right = 8, .top = 6});
        const auto box = right_->addChild(getFramedBox(kRightWidth, 100));
        candidate_ = box->addChild(make<SkillText>("candidate", kRightWidth - 24), {.left = 12, .top = 12});

        const auto buttons = addChild(make<HBox>(30), {.right = 2, .bottom = 4});
        // The virtual refresh is called from the press, not during construction, so it reaches the
        // derived panel's version.
        buttons->addChild(getButton(tr(kTextRefresh), "update" + sort + "_btn", owned([this] { refresh(); }),
                                    ButtonTheme::buttonK, kButtonSize.width, kButtonSize.height));
        // The learn event has no payload: whoever handles it must already know the card and the
        // candidate.
        learn_ = buttons->addChild(getButton(tr(kTextLearn), "study" + sort + "_btn",
                                             owned([this, learn] { bubble(learn); }), ButtonTheme::buttonB,
                                             kButtonSize.width, kButtonSize.height));
    }

    /// Shows the card's skill. Whenever that changes, the candidate is spent.
    template <class Skill>
    void follow(const Observable<Ref<Skill>>& skill) {
        const auto show = [this](const Ref<Skill>& current) {
            current_->show(current.get());
            candidate_->clear();
            learn_->setEnabled(false);
        };
        // Shows the present skill at once and leaves later changes to the watch. This first call
        // also puts the panel in its starting state, with no candidate and learning disabled, so
        // each derived constructor has to call follow.
        show(skill.get());
        watch(skill, show);
    }

    /// What a refresh is paid with, at the bottom left.
    void addPurse(const Ref<Control>& purse) { addChild(purse, {.left = 8, .bottom = 12}); }
    // Sits under the candidate's box and starts empty; the caller keeps the label and fills it.
    Ref<GLabel> addFootnote() { return right_->addChild(getLabel({}, kAsideFont)); }

    void confirm(std::string question, Callback<> onYes) {
        raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = std::move(question), .onYes = std::move(onYes)});
    }

private:
    virtual void refresh() = 0;

    Ref<SkillText> current_;
    Ref<SkillText> candidate_;
    Ref<VBox> right_;
    Ref<GButton> learn_;
};

namespace {

class C_Skill_CaptainSkill : public SkillPanel {
public:
    C_Skill_CaptainSkill(const model::RoleObj& role, const model::CardObj& card)
        : SkillPanel(kTextCaptainSkill, "CaptainSkill", GrowthEvent::STUDY_CAPTAIN_SKILL),
          cardId_(card.Id),
          day_(role.dayObj) {
        // The card and role references are used during construction only. What a later press
        // needs, the id and the day's counters, is kept in members.
        follow(card.CurrCaptainSkillObj);
        addPurse(make<RoleBaseInfo>(role, std::vector{RoleBaseInfo::MONEY}));
        // The lambda holds its own reference to the label, so the base class needs no member for a
        // footnote that only this panel has.
        const auto showFree = [label = addFootnote()](int count) { label->setText(tr(kTextFreeRefreshes, count)); };
        showFree(day_->captainSkillCount);
        watch(day_->captainSkillCount, showFree);
    }

private:
    void refresh() override {
        const auto draw = [this] { bubble(GrowthEvent::UPDATE_CAPTAIN_SKILL, cardId_); };
        // A free refresh skips the question: with 2 left the request goes out at once, with 0 the
        // player must first agree to the price. The count is not lowered here; the footnote
        // follows it when it changes.
        if (day_->captainSkillCount > 0) return draw();
        confirm(tr(kTextConfirmCaptainRefresh, model::requireCoef("CardStudySkillMoney").Param1), owned(draw));
    }

    std::string cardId_;
    Ref<model::DayObj> day_;
};

class C_Skill_BuffSkill : public SkillPanel {
public:
    C_Skill_BuffSkill(const model::CardObj& card, const model::ItemObj& runes)
        : SkillPanel(kTextBuffSkill, "BuffSkill", GrowthEvent::STUDY_BUFF_SKILL), cardId_(card.Id) {
        follow(card.CurrBuffSkillObj);
        const auto box = getFramedBox(127, 34);
        box->addChild(getImage("icon_rune"), {.left = 2, .verticalCenter = 0});
        const auto count =
            box->addChild(getLabel(numberText(runes.Num), kCaptionFont), {.right = 8, .verticalCenter = 0});
        count->setName("runes");
        // Keeps the purse in step with the stock, since the label's first text is written just
        // once.
        watch(runes.Num, [count](double held) { count->setText(numberText(held)); });
        addPurse(box);
    }

private:
    void refresh() override {
        // Unlike the captain panel, this one asks every time, naming both the runes and the second
        // cost read from the coefficient table.
        confirm(tr(kTextConfirmBuffRefresh, kRunesPerRefresh, model::requireCoef("CardStudyBuffSkillGold").Param1),
                owned([this] { bubble(GrowthEvent::UPDATE_BUFF_SKILL, cardId_); }));
    }

    std::string cardId_;
};

Ref<Control> createCardColumn(const model::CardObj& card) {
    const auto column = make<VBox>(16, HAlign::Center, 180);
    column->addChild(getCardColumn(card.ConfigObj));
    column->addChild(getLabel(tr(kTextOwnBuffs), kCaptionFont));
    const auto grid = column->addChild(make<MBox>(3, 14, 13, 32, 32));
    // The icons are built once from the list as it stands and are not watched, unlike the skills
    // in the panels.
    for (const auto& skill : card.BuffObjList) grid->addChild(getBuffIcon(*skill, 36));
    return column;
}

}  // namespace

C_Skill::C_Skill(const model::RoleObj& role, const Ref<model::CardObj>& card, const model::ItemObj& runes, double w,
                 double h)
    : AnchorBox(w, h) {
    const auto row = addChild(make<HBox>(14, VAlign::Middle), {.horizontalCenter = 0, .verticalCenter = 6});
    row->addChild(createCardColumn(*card));
    // As tall as the two stacked panels, 2 × 200 = 400, without counting the gaps and the divider
    // between them.
    row->addChild(getVerticalDivider(2 * kPanelSize.height));
    const auto panels = row->addChild(make<VBox>(10));
    captainPanel_ = panels->addChild(make<C_Skill_CaptainSkill>(role, *card));
    panels->addChild(getDivider(kPanelSize.width));
    buffPanel_ = panels->addChild(make<C_Skill_BuffSkill>(*card, runes));
}

void C_Skill::showCaptainSkill(const model::BuffObj& candidate) {
    // Expected after a refresh request has been answered. It changes the candidate side alone; the
    // current skill waits for the card itself to change.
    captainPanel_->showSkill(candidate);
}

void C_Skill::showBuffSkill(const model::BuffSkillObj& candidate) {
    buffPanel_->showSkill(candidate);
}

}  // namespace velmor::ui
