/*
 * Lets the player put together a new role from a starter card, a camp and a name, and bubbles it
 * once the name is not empty. initData builds the screen and then presses the suggested buttons as
 * if the player had done so. The two button groups hold the choice: card() turns the avatar index
 * into a card, and createRole turns the camp index into a camp number, so the order in which
 * buttons join the groups carries meaning. The name lives in the input field until createRole
 * reads it.
 */
#include "velmor/ui/register/Register_Role.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "core/utils/ArrayUtil.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/widget/StyledInput.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

constexpr int kTextNameNeeded = 3007;
constexpr int kTextCardDescription = 3127;
constexpr int kTextCreate = 3128;

constexpr char kInviteCode[] = "22";
constexpr double kAvatarAreaHeight = 385;
constexpr double kAvatarFadeSeconds = 0.3;

// The position is relative to the avatar area, and the delay is in seconds.
struct AvatarPlace {
    Point position;
    double fadeDelay;
};

/// An arch that appears from its middle outward.
constexpr AvatarPlace kArch[kStarterCount] = {
    {{0, 50}, 0.4}, {{145, 25}, 0.2}, {{295, 0}, 0}, {{442, 0}, 0}, {{569, 25}, 0.2}, {{695, 50}, 0.4},
};

// An empty list yields an empty string, so that no index is drawn from a range of zero.
std::string drawFrom(const std::vector<std::string>& names) {
    return names.empty() ? std::string() : names[ArrayUtil::randomIndex(names.size())];
}

// The given name comes first: "Ana" and the surname "Reed" give "Ana·Reed". Men and women share
// the surnames.
std::string randomRoleName(const model::NickNameList& names) {
    const std::string surname = drawFrom(names.surname);
    const bool isMan = ArrayUtil::randomIndex(2) == 0;
    return drawFrom(isMan ? names.manName : names.womanName) + "·" + surname;
}

}  // namespace

void Register_Role::initData(const RegisterRoleArgs& args) {
    // Comes first, since card() and drawName() read args_ and not the parameter.
    args_ = args;
    setData(Manager::uiLibrary().getTextureAtlasItem("bg_6", "background"));
    addBackButton();
    addAvatarArea();
    addCampRow();
    addNameRow();
    // Comes last, since it presses buttons of both groups and writes to the labels of the info
    // panel.
    chooseSuggested();
}

void Register_Role::addBackButton() {
    addChild(getButton({}, "back_btn", owned([this] { bubble(BACK); }), ButtonTheme::buttonB, 65, 65,
                       {.left = Config::PADDING_L + 5, .top = 5}, getImage("icon_arrows")));
}

void Register_Role::addAvatarArea() {
    const auto area = addChild(make<AnchorBox>(0, kAvatarAreaHeight), {.horizontalCenter = 0, .top = 40});
    // The avatars join the group in the order of args_.cards, so that avatars_.index() is also the
    // index of the card.
    for (std::size_t index = 0; index < kStarterCount; ++index) avatars_.addButton(area->addChild(createAvatar(index)));
    area->addChild(createInfoPanel(), {.horizontalCenter = 0, .bottom = -10});
}

Ref<GButton> Register_Role::createAvatar(std::size_t index) {
    // The picture names count from 1: index 0 takes "role_up_1" and "role_selected_1".
    const std::string number = std::to_string(index + 1);
    const std::string selected = "role_selected_" + number;
    const auto avatar =
        getIconButton("role_" + number, {"role_up_" + number, selected, selected}, owned(&Register_Role::chooseCard));
    avatar->setPosition(kArch[index].position);
    // Starts invisible and fades in after its delay: the two in the middle are done at 0.3 s, the
    // outer two at 0.4 + 0.3 = 0.7 s.
    avatar->setAlpha(0);
    Tween::to(*avatar, kAvatarFadeSeconds).alpha(1).delay(kArch[index].fadeDelay);
    return avatar;
}

Ref<AnchorBox> Register_Role::createInfoPanel() {
    // The picture sets the size of the panel and the width of both labels, which stay empty until
    // chooseCard fills them.
    const auto background = getImage("register_info_bg");
    const double width = background->width();
    const auto panel = make<AnchorBox>(width, background->height());
    panel->addChild(background);
    const auto column = panel->addChild(make<VBox>(4, HAlign::Center), kCentered);
    cardName_ = column->addChild(getTrueTypeLabel({}, "g_font1030_c", width));
    cardDescription_ = column->addChild(getLabel({}, "g_font1031_c", width));
    return panel;
}

void Register_Role::addCampRow() {
    const auto row = addChild(make<HBox>(40, VAlign::Middle), {.horizontalCenter = 0, .bottom = 90});
    const auto choose = [this](const GButton& button) { camps_.clickButton(button); };
    const auto addCamp = [&](const char* name, const char* up, const char* selected) {
        camps_.addButton(row->addChild(getIconButton(name, {up, selected, selected}, owned(choose))));
    };
    // This button must be added first: index 0 is sent as camp 1, index 1 as camp 2.
    addCamp("jw_btn", "register_jw_up", "register_jw_selected");
    row->addChild(getImage("title_str_camp"));
    addCamp("tz_btn", "register_tz_up", "register_tz_selected");
}

void Register_Role::addNameRow() {
    const auto row = addChild(make<HBox>(8, VAlign::Middle), {.horizontalCenter = 0, .bottom = 0});
    onTouchEnd(*row->addChild(getImage("dice_1")), owned(&Register_Role::drawName));

    name_ = row->addChild(getTextInput("name_txt", "textInput_A", 260, 56));
    // Empties the field, a drawn name included; createRole then refuses until there is a name
    // again.
    listen(*name_, TextInput::ENTER, [this] { name_->setText({}); });
    // Fills in a first name, which needs name_ to be set already.
    drawName();

    row->addChild(getButton(tr(kTextCreate), "register_btn", owned(&Register_Role::createRole), ButtonTheme::buttonB));
}

void Register_Role::chooseSuggested() {
    constexpr std::size_t kCardsPerCamp = kStarterCount / 2;
    const std::size_t campIndex = args_.camp == 1 ? 0 : 1;
    // Draws a card from the half that belongs to the camp: camp 2 gives campIndex 1, so 1 * 3 + (0
    // to 2) picks from 3 to 5. The player may still combine any card with either camp afterwards.
    chooseCard(*avatars_.group()[campIndex * kCardsPerCamp + ArrayUtil::randomIndex(kCardsPerCamp)]);
    camps_.clickButton(*camps_.group()[campIndex]);
}

void Register_Role::chooseCard(const GButton& avatar) {
    // The group must change first, because card() below follows its index and would otherwise give
    // the card chosen before.
    avatars_.clickButton(avatar);
    // A card may lack an active skill; its description then gets an empty string in that place.
    const std::string skill = card().ActiveSkillObj ? tr(card().ActiveSkillObj->Name) : std::string();
    cardName_->setText(tr(card().Name));
    cardDescription_->setText(tr(kTextCardDescription, tr(card().Vocation_Lan), skill, tr(card().Layout)));
}

void Register_Role::drawName() {
    name_->setText(randomRoleName(args_.nickNameList));
}

void Register_Role::createRole() {
    // An empty name raises a tip and sends nothing, so the player can go on with the choices made
    // so far.
    if (name_->text().empty()) return raiseTip(*this, tr(kTextNameNeeded));
    bubble(REGISTER_ROLE, {.token = args_.token,
                           .name = name_->text(),
                           .serverID = args_.serverID,
                           .cardID = card().BaseId,
                           .camp = camps_.index() + 1,
                           .invite_code = kInviteCode});
}

}  // namespace velmor::ui
