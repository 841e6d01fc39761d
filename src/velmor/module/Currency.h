#pragma once

/// The currencies are items with fixed ids.
namespace velmor::model::currency {

inline constexpr int kGold = 10001;
inline constexpr int kLeadership = 10002;
inline constexpr int kExp = 10003;
inline constexpr int kMoney = 10004;  ///< Diamonds.
inline constexpr int kStamina = 10005;
inline constexpr int kHonour = 10025;

}  // namespace velmor::model::currency
