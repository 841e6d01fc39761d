#pragma once

#include <functional>
#include <string>

namespace velmor::ui {

/// How many lucky rocks the player stakes on a luck evolution, and the chance shown for them.
class LuckyRocks {
public:
    /// What the player must be told after a press.
    enum class Notice { none, needsRocks, alreadyCertain };
    /// The chance in per mille with that many rocks.
    using Odds = std::function<double(int rocks)>;

    /// With a complete set the evolution is certain without any rock.
    LuckyRocks(Odds odds, bool isSetComplete);

    int itemNum() const { return itemNum_; }
    /// As "37.5%".
    std::string chanceText() const;

    void remove();
    /// Stops once the chance has reached 100%.
    Notice add(int owned);
    /// Stops only once it has passed 100%. With no rock owned it only sets the count to 0.
    Notice addMost(int owned);

private:
    void stake(int rocks);

    Odds odds_;
    bool isSetComplete_;
    int itemNum_ = 0;
    double probability_ = 0;  ///< In percent, not capped.
    double shown_;
};

}  // namespace velmor::ui
