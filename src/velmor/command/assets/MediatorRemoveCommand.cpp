#include "velmor/command/assets/MediatorRemoveCommand.h"

#include "core/Manager.h"
#include "core/utils/SystemUtil.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"

namespace velmor {

void MediatorRemoveCommand::execute(const std::string& mediator) {
    auto& screens = hub<ScreenRegistry>();
    const auto& table = hub<ReleaseTable>();

    Facade& facade = Facade::current();

    // Views share art, and a popup may lie over another of its own kind: the last one to go frees it.
    std::vector<std::string_view> staying = screens.incoming();
    for (const auto& other : facade.mediators()) staying.push_back(other->name());
    table.release(mediator, staying, Manager::uiLibrary());
    if (!facade.retrieveMediator(mediator)) facade.removeProxy(table.row(mediator).proxy);

    screens.deleteMediator(mediator);
    SystemUtil::doClearance();
}

}  // namespace velmor
