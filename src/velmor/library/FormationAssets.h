#pragma once

#include "velmor/module/card/CardObj.h"

namespace velmor {

class ILibrary;

/// Starts loading the skill effects, skill sounds and pictures of cards that have joined the formation, as far as the
/// library lacks them. A file that is nowhere is reported and the others still load.
void loadFormationAssets(ILibrary& library, const model::CardObjList& joined);

/// Frees what cards that have left the formation used, unless a card of `team` has the same picture or the same skill.
void freeFormationAssets(ILibrary& library, const model::CardObjList& left, const model::CardObjList& team);

}  // namespace velmor
