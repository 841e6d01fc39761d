#pragma once

#include <string>
#include <string_view>

/// The text checks of the account forms. Texts are UTF-8; a length counts 16-bit units, so a Chinese character is one.
/// White space is Unicode's, from the tab to the ideographic space.
namespace velmor::RegExpTool {

/// 4 to 20 ASCII letters, digits or "_".
bool checkUser(std::string_view text);
/// 6 to 20 characters without white space or quotes.
bool checkPassword(std::string_view text);
/// 2 to 20 characters without white space or quotes.
bool checkRoleName(std::string_view text);
/// Of the given length, with at least one Chinese character.
bool chSt(std::string_view text, int minimum, int maximum);
/// Of the given length, and all ASCII letters.
bool enSt(std::string_view text, int minimum, int maximum);
/// Holds an e-mail address somewhere.
bool checkEmail(std::string_view text);
/// Holds a landline number with its area code somewhere.
bool checkTel(std::string_view text);
/// 11 digits that begin with 13 or 15.
bool checkPhone(std::string_view text);
/// Holds a run of 15 digits.
bool checkIdCard(std::string_view text);
/// One or more digits and nothing else.
bool checkNumber(std::string_view text);

/// Replaces every match of the regular expression `pattern`.
std::string strReplace(const std::string& text, const std::string& pattern, const std::string& replacement);
/// Without the white space at its start and end, the ideographic and the no-break space included.
std::string trim(std::string_view text);

}  // namespace velmor::RegExpTool
