/*
 * Brings the formation library up to date with a formation change: art for the added part is
 * loaded before art for the deleted part is freed against the formation's current CardList.
 */
#include "velmor/command/assets/UpdateGameAssetsCommand.h"

#include "core/Manager.h"
#include "core/utils/SystemUtil.h"
#include "velmor/library/FormationAssets.h"
#include "velmor/library/GameLibrary.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/formation/FormationObj.h"

namespace velmor {

void UpdateGameAssetsCommand::execute(const FormationChange& change) {
    GameLibrary& library = Manager::formationLibrary();
    loadFormationAssets(library, change.add);
    freeFormationAssets(library, change.del, proxy<model::Formation>().formationObj()->CardList);
    SystemUtil::doClearance();
}

}  // namespace velmor
