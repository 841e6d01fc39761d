/*
 * Turns the effect names and offsets of table rows into clips and points, with the combat library
 * as the source of atlases.
 */
#include "velmor/game/EffectClip.h"

#include "core/Manager.h"
#include "platform/display/TextureAtlas.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/library/CombatLibrary.h"

namespace velmor::game {

bool isEffectLoaded(std::string_view atlas) {
    return Manager::combatLibrary().getTextureAtlas(atlas) != nullptr;
}

Ref<MovieClip> makeEffectClip(std::string_view atlas, double fps) {
    const auto frames = Manager::combatLibrary().getTextureAtlas(atlas);
    auto clip = make<MovieClip>(frames ? frames->getTextures("Skill_") : std::vector<TexturePtr>{}, fps);
    clip->setTouchable(false);
    return clip;
}

Point readOffset(std::string_view offset) {
    auto parts = split(offset, "|");
    // Forces exactly two parts so that both indexes exist: "30|-12" gives (30, -12), and a third
    // part would be dropped.
    parts.resize(2);
    return {static_cast<double>(parseInt(parts[0])), static_cast<double>(parseInt(parts[1]))};
}

}  // namespace velmor::game
