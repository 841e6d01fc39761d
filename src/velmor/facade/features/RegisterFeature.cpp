/*
 * Opens the screens a visitor needs before having a role: the login with the game's own account,
 * the account registration and the role creation. All three routes are added as public ones. Role
 * creation takes the longest way: it loads two atlases, asks the server for a recommended camp,
 * makes sure the account has not changed and gathers the starter cards before it builds the
 * screen.
 */
#include "platform/mvc/Facade.h"
#include "velmor/Config.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/login/UserRegisterCommand.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/login/NxLoginMediator.h"
#include "velmor/mediator/register/RegisterRoleMediator.h"
#include "velmor/mediator/register/RegisterUserMediator.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/login/LoginList.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

// More ids than kStarterCount do not compile, but missing ones are silently filled with 0, so
// raising the count calls for new ids here.
constexpr int kStarterCards[ui::kStarterCount] = {10404, 10904, 10554, 10204, 10704, 10964};

void openRegisterRole(const route::RegisterRole& request, int camp) {
    ui::RegisterRoleArgs args{
        .token = request.token, .serverID = request.serverID, .nickNameList = request.nickNameList, .camp = camp};
    for (std::size_t index = 0; index < ui::kStarterCount; ++index) {
        // Positions are kept: index 2 holds the card with id 10554.
        args.cards[index] = Notifier::proxy<model::Card>().getCardConfigObj(kStarterCards[index]);
        // Throwing here, before createMediator, means that the screen is built only with a full
        // set of cards.
        if (!args.cards[index]) throw std::runtime_error("the card table lacks a starter card");
    }
    createMediator(MediatorEvent::RegisterRoleMediator, args);
}

void enterRegisterRole(const route::RegisterRole& request) {
    // The account is noted before the request goes out, so that the reply can be compared with it.
    const auto account = Notifier::proxy<model::User>().userObj();
    // The reply comes after this function may have returned, so the request is captured by copy
    // and not by reference.
    EnterLoader::load({.fileArr = RouteFiles().plainAtlas(Config::UI_PATH, "register").atlas(Config::BG_PATH, "bg_6"),
                       .protocol = Protocol_AMF::recommendCamp},
                      [request, account](const Reply& reply) {
                          if (Notifier::proxy<model::User>().userObj() != account) return;  // logged out meanwhile
                          openRegisterRole(request, reply.data["camp"].asInt());
                      });
}

void enterOwnLogin(const std::string& loginType) {
    // A login type without a matching method opens nothing.
    if (const auto method = Notifier::proxy<model::LoginList>().getLoginObj(loginType)) {
        createMediator(MediatorEvent::NxLoginMediator, {method});
    }
}

}  // namespace

/// The role-creation screen, and the login and registration of the game's own accounts.
void addRegisterFeature(Facade& facade) {
    facade.registerCommand<UserRegisterCommand>(USER_REGISTER);

    auto& screens = hub<ScreenRegistry>();
    screens.add<RegisterRoleMediator>(MediatorEvent::RegisterRoleMediator);
    screens.add<NxLoginMediator>(MediatorEvent::NxLoginMediator);
    screens.add<RegisterUserMediator>(MediatorEvent::RegisterUserMediator);

    auto& routes = hub<RouteTable>();
    routes.addPublic(EnterType::RESGISTER_ROLE, enterRegisterRole);
    routes.addPublic(EnterType::NxLogin, enterOwnLogin);
    routes.addPublic(EnterType::RESGISTER_USER, [] { createMediator(MediatorEvent::RegisterUserMediator, {}); });

    hub<ReleaseTable>().add(MediatorEvent::RegisterRoleMediator, {.atlases = {"register", "bg_6"}});
}

}  // namespace velmor
