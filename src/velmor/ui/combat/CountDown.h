#pragma once

#include "component/layout/AnchorBox.h"
#include "velmor/game/combat/BattlefieldEvent.h"

namespace velmor::ui {

/// The two words that open a wave. As it goes it bubbles `START_COMBAT`, which starts the record.
class CountDown : public AnchorBox {
public:
    /// The burst behind the words.
    static constexpr char kBurstAtlas[] = "Skill_10001_sj";

    CountDown(game::WaveStart wave, double w, double h);

protected:
    void initialize() override;

private:
    /// `side` is -1 for the word from the left and 1 for that from the right.
    void addWord(const std::string& picture, double side);
    void addBurst();
    void finish();

    game::WaveStart wave_;
};

}  // namespace velmor::ui
