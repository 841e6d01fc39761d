/*
 * Makes a weighted random choice, then judges it at the next call by what is on offer by then.
 */
#include "drive/Curiosity.h"

#include <algorithm>

namespace drive {
namespace {

constexpr double kDiscount = 0.6;  // of what is one more touch away

}  // namespace

double Curiosity::Memory::appeal(double weight) const {
    // At weight 1, one try leaves 0.25, but a promise of 1 keeps the appeal at 0.6.
    return std::max(weight / ((1 + tries) * (1 + tries)), kDiscount * promise);
}

std::size_t Curiosity::choose(const std::vector<Thing>& things, platform::Random& random) {
    std::map<std::string_view, int> namesakes;
    for (const Thing& thing : things) ++namesakes[thing.name];

    std::vector<double> sums;
    double greatest = 0;
    for (const auto& [name, weight] : things) {
        const double appeal = memories_[name].appeal(weight);
        greatest = std::max(greatest, appeal);
        // Namesakes share one appeal, so three of them don't triple the chance.
        sums.push_back((sums.empty() ? 0 : sums.back()) + appeal / namesakes[name]);
    }
    // What has changed nothing leads nowhere.
    std::vector<std::string> offer;
    // The map yields sorted names, as includes needs.
    for (const auto& [name, count] : namesakes) offer.emplace_back(name);
    if (latest_)
        latest_->promise = std::ranges::includes(offer_, offer) && offer.size() * 2 > offer_.size() ? 0 : greatest;
    offer_ = std::move(offer);

    const std::size_t index = std::ranges::lower_bound(sums, random.next() * sums.back()) - sums.begin();
    // Pointers into a std::map survive later insertions.
    latest_ = &memories_[things[index].name];
    ++latest_->tries;
    return index;
}

}  // namespace drive
