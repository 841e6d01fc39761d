/*
 * Brings a fighter's icons and effects in line with each new buff list. Icons are redrawn from
 * nothing, while effects are matched against the previous list so that those which stay are not
 * restarted. `setBuffList` sets the order: old effects end, new ones start, and only then is the
 * list stored.
 */
#include "velmor/game/combat/buff/BuffView.h"

#include <algorithm>
#include <set>

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/resource/FlashError.h"
#include "core/resource/ILibrary.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/game/combat/buff/Buff.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"

namespace velmor::game {
namespace {

constexpr double kIconSize = 20;
constexpr double kIconGap = 3;

bool holds(const model::BuffList& buffs, const model::BuffSkillObj& wanted) {
    // Matching goes by `BaseId`, so a different object for the same buff counts as the same.
    return std::ranges::any_of(buffs, [&](const auto& buff) { return buff->BaseId == wanted.BaseId; });
}

bool hidesFace(const Ref<model::BuffSkillObj>& buff) {
    return buff->CardHide == 1;
}

}  // namespace

BuffView::BuffView(CombatCard& fighter, Point iconCorner) : fighter_(fighter), iconCorner_(iconCorner) {
    Manager::animation().addItem(this);
}

void BuffView::setBuffList(const model::BuffList& buffs) {
    drawIcons(buffs);
    if (buffs.empty()) {
        removeAllBuffChild();
        // This shows the whole fighter. The last line of this method deals with the face alone.
        fighter_.setVisible(true);
    } else {
        endEffectsNotIn(buffs);
    }
    // Must run before the list is stored, or every buff would look old and no effect would start.
    startNewEffects(buffs);
    buffObjList_ = buffs;
    fighter_.card().setVisible(std::ranges::none_of(buffs, hidesFace));
}

void BuffView::removeAllBuffChild() {
    // The members are emptied first, so the loops work on lists that nothing else can change.
    for (const auto& icon : std::exchange(icons_, {})) icon->removeFromParent(true);
    for (const auto& player : std::exchange(players_, {})) player->removeClip();
    buffObjList_.clear();
}

void BuffView::setSpeed(int speed) {
    speed_ = speed;
    // Clips shown later read the stored speed themselves.
    for (const auto& player : players_) player->retime();
}

void BuffView::onDispose() {
    // The players hold a reference to this layer, so they go before it is disposed of.
    players_.clear();
    GSprite::onDispose();
}

void BuffView::drawIcons(const model::BuffList& buffs) {
    for (const auto& icon : std::exchange(icons_, {})) icon->removeFromParent(true);
    std::set<std::string_view> handled;
    for (const auto& buff : buffs) {
        const std::string& name = buff->configObj->ClassName;
        // Buffs with the same `ClassName` share one icon. The name is noted before the lookup, so
        // a missing texture is reported once per redraw.
        if (!handled.insert(name).second) continue;
        const auto texture = Manager::uiLibrary().getTexture(name);
        if (!texture) {
            bubble(FLASH_ERROR, "找不到buff素材" + name);
            continue;
        }
        const auto icon = addChild(make<Image>(texture));
        icon->setSize(kIconSize, kIconSize);
        // Counting the icons drawn so far leaves no gap for a missing texture. The third icon sits
        // 2 * 23 = 46 below the corner.
        icon->setPosition(iconCorner_.x, iconCorner_.y + (kIconSize + kIconGap) * static_cast<double>(icons_.size()));
        icons_.push_back(icon);
    }
}

void BuffView::endEffectsNotIn(const model::BuffList& buffs) {
    for (const auto& player : players_) {
        if (!holds(buffs, *player->buff())) {
            player->removeClip();
        } else if (hidesFace(player->buff())) {
            player->sendToBack();  // it stands in for the face
        }
    }
    // The loop above has already taken the clips off, which dropping a player would not do.
    std::erase_if(players_, [&](const auto& player) { return !holds(buffs, *player->buff()); });
}

void BuffView::startNewEffects(const model::BuffList& buffs) {
    for (const auto& buff : buffs) {
        if (!holds(buffObjList_, *buff)) players_.push_back(make<Buff>(*this, buff));
    }
}

}  // namespace velmor::game
