/*
 * Builds the scenery from a map atlas and scrolls it left to a stop for each wave. createMap()
 * builds at once or after loading; startMove() turns a stop into a distance and joins the
 * animation manager, which then drives update() until the target is passed. The scroll removes
 * itself there and reports COMPLETE.
 */
#include "velmor/game/combat/CombatMap.h"

#include <numbers>

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/resource/GetResourcePath.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/value/Number.h"
#include "velmor/GameConfig.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/combat/MapObj.h"

namespace velmor::game {
namespace {

constexpr int kLastStop = 3;
// The first texture is repeated three times before the other two. Indexes that the atlas lacks are
// skipped, so two textures give 0, 0, 0, 1.
constexpr std::size_t kStripOrder[] = {0, 0, 0, 1, 2};
/// This strip lies on its side in the atlas.
constexpr std::size_t kTurnedStrip = 1;

void addStrips(Sprite& content, const std::vector<TexturePtr>& textures) {
    double left = 0;
    for (const std::size_t index : kStripOrder) {
        if (index >= textures.size()) continue;
        // Inserted at the bottom, so each strip lies under the ones to its left where they
        // overlap.
        const auto strip = content.addChildAt(make<Image>(textures[index]), 0);
        if (index == kTurnedStrip) strip->setRotation(std::numbers::pi / 2);
        // The quarter turn swings the strip to the left of its x, so it is moved right by its
        // turned width: at left 300 and width 100, x 400 covers 300 to 400.
        strip->setX(index == kTurnedStrip ? left + strip->width() : left);
        left += strip->width();
    }
}

}  // namespace

CombatMap::CombatMap(double height) : GSprite(0, height), content_(addChild(make<Sprite>())) {}

void CombatMap::createMap(const model::MapObj& mapObj) {
    const std::string atlasName = std::to_string(mapObj.mapID);
    CombatLibrary& library = Manager::combatLibrary();
    if (library.getTextureAtlas(atlasName)) return build(atlasName);
    library.addEnqueue("map", GetResourcePath::getFileList(mapObj.MAP_URL),
                       owned([this, atlasName] { build(atlasName); }));
}

void CombatMap::startMove(int stop) {
    const double travel = content_->width() - GameConfig::COMBAT_SCENE_W;
    if (stop >= 1 && stop < kLastStop) target_ = stop * toInt(travel / kLastStop);
    // Taken from the whole distance, not from three rounded thirds: a travel of 1000 gives stops
    // at 333, 666 and 1000 instead of 999.
    if (stop == kLastStop) target_ = toInt(travel);
    Manager::animation().addItem(this);
}

void CombatMap::stopMove() {
    Manager::animation().delItem(this);
}

void CombatMap::update() {
    content_->setX(content_->x() - GameConfig::MAP_VELOCITY);
    // The content moves towards negative x while the target is positive. With target 333, x -333
    // still waits one more tick; the first step beyond it is set back to -333.
    if (content_->x() >= -target_) return;
    content_->setX(-target_);
    // Must come before the event: a listener may start the next scroll, which a later removal
    // would cancel.
    stopMove();
    dispatch(COMPLETE);
}

void CombatMap::build(const std::string& atlasName) {
    const auto atlas = Manager::combatLibrary().getTextureAtlas(atlasName);
    // Loading may end without the atlas; the map then stays empty.
    if (!atlas) return;
    const auto textures = atlas->getTextures("map_");
    if (textures.size() == 1) {
        const auto picture = content_->addChild(make<Image>(textures.front()));
        picture->setX((GameConfig::COMBAT_SCENE_W - picture->width()) / 2);
    } else {
        addStrips(*content_, textures);
    }
    // Scales the scenery to the layout height, so 400 in a height of 600 gives 1.5. The check
    // avoids dividing by zero when nothing was added.
    if (const double height = content_->height(); height > 0) content_->setScale(innerHeight() / height);
    content_->setX(0);
}

}  // namespace velmor::game
