/*
 * Runs the registered steps in the order of ConfigStep, which the multimap keeps whatever the
 * order of registration.
 */
#include "velmor/command/config/InitConfigCommand.h"

#include "core/Hub.h"

namespace velmor {

void ConfigHandOut::run(const ConfigTables& tables) const {
    for (const auto& [when, step] : steps_) step(tables);
}

void InitConfigCommand::execute(const ConfigTables& tables) {
    hub<ConfigHandOut>().run(tables);
}

}  // namespace velmor
