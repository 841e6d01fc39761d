#pragma once

/// The items that the game treats specially.
namespace velmor::model::ItemID {

inline constexpr int Gold = 10001;
inline constexpr int Leadership = 10002;
inline constexpr int Exp = 10003;
inline constexpr int Money = 10004;  ///< Diamonds.
inline constexpr int Stamina = 10005;
inline constexpr int Honour = 10025;
inline constexpr int Rune = 10026;
inline constexpr int lucky_rock_1 = 10050;  ///< For blue cards; the next two for purple and orange ones.
inline constexpr int lucky_rock_2 = 10051;
inline constexpr int lucky_rock_3 = 10052;
inline constexpr int LuckHammer = 10100;
inline constexpr int DoubleExp = 10200;

}  // namespace velmor::model::ItemID
