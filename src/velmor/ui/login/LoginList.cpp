#include "velmor/ui/login/LoginList.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/module/login/LoginObj.h"

namespace velmor::ui {

void LoginList::initData(const LoginListArgs& args) {
    setData(getTexture("login_background"));
    addChild(getLabel("V" + Config::VERSION, "g_font1006_l"), {.left = Config::PADDING_L, .bottom = 0});
    addButtons(args.methods);
}

void LoginList::addButtons(const std::vector<Ref<model::LoginObj>>& methods) {
    const auto row = addChild(make<HBox>(5), {.horizontalCenter = 0, .bottom = 25});
    for (const auto& method : methods) {
        if (method->buttonType.empty()) continue;
        const auto logIn = [this, type = method->loginType] { bubble(USER_LOGIN, type); };
        row->addChild(getButton(tr(method->name), "login_btn", owned(logIn), method->buttonType, 160, 60));
    }
}

}  // namespace velmor::ui
