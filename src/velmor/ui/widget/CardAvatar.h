#pragma once

#include "component/GImageLoader.h"
#include "component/layout/AnchorBox.h"
#include "velmor/GameConfig.h"

namespace velmor::model {
class ConfigCardObj;
}

namespace velmor::ui {

class CardQStar;
class StyleBadge;

/// The face of a card definition. Art that the formation library lacks is loaded for as long as the face is shown.
class CardAvatar : public AnchorBox {
public:
    static constexpr double kWidth = GameConfig::B_F_CARD_W;
    static constexpr double kHeight = GameConfig::B_F_CARD_H;

    explicit CardAvatar(Ref<model::ConfigCardObj> definition = nullptr, TexturePtr dfAvatar = nullptr);

    const Ref<model::ConfigCardObj>& configCardObj() const { return definition_; }
    void setConfigCardObj(Ref<model::ConfigCardObj> definition);
    /// Stands in for the portrait from the next redraw on, until it is cleared.
    const TexturePtr& dfAvatar() const { return dfAvatar_; }
    void setDfAvatar(TexturePtr portrait) { dfAvatar_ = std::move(portrait); }

    /// Where effects over the face are centred, in its own space.
    Point getCenterPoint() const { return {kWidth / 2, kHeight / 2 - 20}; }

private:
    void draw() override;
    void drawFace();
    void drawPortrait();

    Ref<model::ConfigCardObj> definition_;
    TexturePtr dfAvatar_;
    Ref<GImageLoader> background_;
    Ref<GImageLoader> portrait_;
    Ref<StyleBadge> style_;
    Ref<CardQStar> stars_;
};

}  // namespace velmor::ui
