/*
 * Builds a game screen for overlays without a server. Atlases, music and tables are loaded first,
 * then the popup root, the screen registry and the alert mediator are tied to the layers, and
 * finally a role is sent in as an event. Tests then read the screen by walking the stage for text
 * that shows.
 */
#include "support/OverlayTest.h"

#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/GetResourcePath.h"
#include "core/resource/ILibrary.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "velmor/events/UserEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/alert/AlertMediator.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

// An invisible object ends the walk for its whole subtree. A field's own text is added before that
// of its children, and children follow in list order, which gives the bottom-to-top order.
void collectTexts(DisplayObject& object, std::vector<std::string>& texts) {
    if (!object.isVisible()) return;
    if (auto* field = dynamic_cast<TextField*>(&object); field && !field->shownText().empty()) {
        texts.push_back(field->shownText());
    }
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) collectTexts(*child, texts);
    }
}

}  // namespace

OverlayTest::OverlayTest() {
    FileDirectory::init();
    GetResourcePath::readManifests();
    ILibrary& library = Manager::uiLibrary();
    for (const std::string atlas :
         {"image/card/head/head", "image/equipment/equipment", "image/goods/goods", "image/texture/guide"}) {
        library.enqueue("assets/" + atlas + ".atf");
        library.enqueue("assets/" + atlas + ".xml");
    }
    library.enqueue("assets/sound/interface/hallMusic.mp3");
    bool loaded = false;
    // Loading advances only as the loop is stepped, so the constructor steps it until the progress
    // reported is exactly 1.
    library.loadQueue(owner.owned([&loaded](double done) { loaded = done == 1; }));
    while (!loaded) loop.step();
    loadTables();

    // The layers joined the stage in the member initialiser, so index 0 puts the backdrop beneath
    // them.
    stage->addChildAt(make<Quad>(1136, 640, 0x3A3440), 0);
    PopUpManager::setRoot(layers->popupLayer());
    hub<ScreenRegistry>().setRoot(*layers);
    facade.registerMediator(make<AlertMediator>(MediatorEvent::AlertMediator, layers->popupLayer()));

    auto& user = facade.proxy<model::User>();
    user.createUser();
    const Value fields = Value::map({{"Rid", 7}, {"Camp", 1}, {"Exp", 0}, {"Rank", 1}, {"PayNum", 0}});
    facade.send(INIT_ROLE_INFO, Value::map({{"initRole", fields}}));
    role = user.playerRoleObj();
}

std::vector<std::string> OverlayTest::texts() const {
    std::vector<std::string> found;
    collectTexts(*stage, found);
    return found;
}

}  // namespace velmor
