#pragma once

#include "velmor/game/GSprite.h"
#include "velmor/module/CountItem.h"

namespace velmor::ui {

/// The chest that hops out of a dying enemy and shows what it holds.
class DropCombatCard : public game::GSprite {
public:
    explicit DropCombatCard(std::vector<model::CountItem> drops) : drops_(std::move(drops)) {}

protected:
    void onAddedToStage() override;

private:
    void hop();
    void showDrops();
    void raiseTile(DisplayObject& tile, double delay);

    std::vector<model::CountItem> drops_;
    int tilesShown_ = 0;
};

}  // namespace velmor::ui
