#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::ui {

class ExpProessBar;
class FodderRing;
class GainLabel;

/// The devour tab's preview: what the slotted cards would add to the target, and what that would cost.
class C_Upgrade_Avatar : public AnchorBox {
public:
    explicit C_Upgrade_Avatar(Ref<model::CardObj> target);

    void setFodder(const model::CardObjList& fodder);
    /// When `onFinished` runs, the slots are empty and the target's new stats show.
    void playFinish(const Callback<>& onFinished);

private:
    struct Stat {
        Ref<GLabel> value;
        Ref<GainLabel> gain;
    };

    void addRing();
    void addCorners();
    /// An empty `icon` leaves it out.
    static Stat addStat(GSpriteUI& column, std::string_view icon);
    void drawLevel(int gain);
    void setBarRange();

    Ref<model::CardObj> target_;
    Ref<FodderRing> ring_;
    Ref<ExpProessBar> bar_;
    Stat level_;
    Stat hp_;
    Stat attack_;
    Ref<GLabel> gold_;
};

}  // namespace velmor::ui
