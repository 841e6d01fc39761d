#pragma once

#include "velmor/ui/base/VelmorScreen.h"

namespace velmor {
class AnchorBox;
class GLabel;
}  // namespace velmor

namespace velmor::ui {

/// The frame of the four modes: a content column under a title, and beside it the mode's info panel.
class PvpScreen : public VelmorScreen {
public:
    /// The player has agreed to buy one more try.
    static constexpr EventType<> ADD_CHALLENGE_COUNT{"addChallengeCount"};
    /// With the mode's number for "war.getHonour".
    static constexpr EventType<int> GET_HONOUR{"getHonour"};

protected:
    static constexpr double kColumnWidth = 597;

    void buildFrame(std::string_view title, const Ref<AnchorBox>& panel, int helpTextId);
    void setTitle(std::string_view title);
    /// Puts a bar under the title and gives its label.
    Ref<GLabel> addSubtitle();

    /// Puts a part in the middle of the column, `top` below the top of the screen.
    template <class Part>
    Ref<Part> addToColumn(Ref<Part> part, double top) {
        placeInColumn(part, top);
        return part;
    }

    void confirm(std::string question, Callback<> onYes);
    /// Raises `fight` at once while there are tries left, and else when the player agrees to the fee of that setting.
    void fightOrOfferFee(int triesLeft, std::string_view feeSetting, EventType<int> fight, int target);
    void offerTry(int questionId, int price);

private:
    void placeInColumn(const Ref<DisplayObject>& part, double top);

    Ref<AnchorBox> column_;
    Ref<AnchorBox> title_;
};

}  // namespace velmor::ui
