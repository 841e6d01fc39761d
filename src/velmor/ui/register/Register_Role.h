#pragma once

#include <array>

#include "component/GButtonGroup.h"
#include "component/GLabel.h"
#include "velmor/module/staticData/NickNameList.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace platform {
class TextInput;
}

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

inline constexpr std::size_t kStarterCount = 6;

struct RegisterRoleArgs {
    std::string token;
    int serverID = 0;
    model::NickNameList nickNameList;
    /// The first half is suggested with camp 1, the second with camp 2. None is null.
    std::array<Ref<model::ConfigCardObj>, kStarterCount> cards;
    int camp = 1;  ///< The suggested one; anything but 1 counts as 2.
};

struct NewRole {
    std::string token;
    std::string name;
    int serverID = 0;
    int cardID = 0;
    int camp = 0;
    std::string invite_code;
};

/// The role-creation screen: a starter card, a camp and a name.
class Register_Role : public VelmorScreen {
public:
    static constexpr EventType<NewRole> REGISTER_ROLE{"registerRole"};
    static constexpr EventType<> BACK{"back"};

    void initData(const RegisterRoleArgs& args);

private:
    void addBackButton();
    void addAvatarArea();
    Ref<GButton> createAvatar(std::size_t index);
    Ref<AnchorBox> createInfoPanel();
    void addCampRow();
    void addNameRow();
    void chooseSuggested();
    void chooseCard(const GButton& avatar);
    void drawName();
    void createRole();

    const model::ConfigCardObj& card() const { return *args_.cards[avatars_.index()]; }

    RegisterRoleArgs args_;
    GButtonGroup avatars_;
    GButtonGroup camps_;
    Ref<GLabel> cardName_;
    Ref<GLabel> cardDescription_;
    Ref<TextInput> name_;
};

}  // namespace velmor::ui
