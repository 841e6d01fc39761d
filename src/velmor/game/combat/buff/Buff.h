#pragma once

#include "platform/display/MovieClip.h"
#include "velmor/game/combat/buff/BuffView.h"

namespace velmor::game {

/// Plays one buff on the layer that holds it: the main effect for its loops, then the end effect for as long as the
/// player lasts. It waits for an atlas that is not loaded, but shows nothing if another player is already waiting.
class Buff : public Owner {
public:
    Buff(BuffView& layer, Ref<model::BuffSkillObj> buff);

    const Ref<model::BuffSkillObj>& buff() const { return buff_; }
    /// Takes up the layer's speed.
    void retime();
    void sendToBack();
    void removeClip();

private:
    void startMainEffect();
    void buildMainEffect();
    void onMainLoop();
    void startEndEffect();
    void buildEndEffect();
    void onEndLoop();

    void whenLoaded(const std::string& batch, const std::string& atlas, const std::vector<std::string>& files,
                    void (Buff::*build)());
    /// Reports an atlas that is not there under the name of its column.
    bool checkLoaded(const std::string& column, const std::string& atlas);
    void showClip(const std::string& atlas, int fps, double scale, const std::string& offset);

    BuffView& layer_;
    Ref<model::BuffSkillObj> buff_;
    Ref<MovieClip> clip_;
    int baseFps_ = 0;
    int loops_ = 0;
};

}  // namespace velmor::game
