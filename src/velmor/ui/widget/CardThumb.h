#pragma once

#include "velmor/ui/widget/CardConfigThumb.h"

namespace velmor::ui {

struct CardThumbOptions {
    bool isShowVocation = true;
    bool isShowLevel = false;
    bool isShowCaptain = false;
    bool isView = true;
};

/// The tile of an owned card. Of the card's changes it follows only `IsCaptain`.
class CardThumb : public CardConfigThumb {
public:
    explicit CardThumb(Ref<model::CardObj> card = nullptr, const CardThumbOptions& options = {});

    const Ref<model::CardObj>& cardObj() const { return card_; }
    void setCardObj(Ref<model::CardObj> card);

protected:
    /// None hides the level badge.
    virtual std::optional<int> shownLevel() const;

    void drawTile() override;
    void touch() override;
    Ref<BaseThumb> createDragItem() override;

private:
    Ref<model::CardObj> card_;
    CardThumbOptions options_;
    Subscription captainWatch_;
    Ref<LevelUI> level_;
    Ref<GImageLoader> captain_;
};

}  // namespace velmor::ui
