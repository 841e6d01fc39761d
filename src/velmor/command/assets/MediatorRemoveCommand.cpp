#include "velmor/command/assets/MediatorRemoveCommand.h"

#include "core/Manager.h"
#include "core/utils/SystemUtil.h"
#include "platform/mvc/Facade.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"

namespace velmor {

void MediatorRemoveCommand::execute(const std::string& mediator) {
    auto& screens = hub<ScreenRegistry>();
    const auto& table = hub<ReleaseTable>();

    table.release(mediator, screens.incoming(), Manager::uiLibrary());
    Facade::current().removeProxy(table.row(mediator).proxy);
    screens.deleteMediator(mediator);
    SystemUtil::doClearance();
}

}  // namespace velmor
