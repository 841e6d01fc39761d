#pragma once

/// What both the own-account login and the registration say.
namespace velmor::ui::AccountTexts {

inline constexpr int kUserName = 3102;
inline constexpr int kPassword = 3103;
inline constexpr int kRegister = 3105;
inline constexpr int kUserNameNeeded = 3106;
inline constexpr int kPasswordNeeded = 3107;
inline constexpr int kBadUserName = 3110;

}  // namespace velmor::ui::AccountTexts
