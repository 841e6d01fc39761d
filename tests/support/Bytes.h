#pragma once

#include <string>
#include <string_view>

/// Bytes written out by hand: pairs of hexadecimal digits, and texts between apostrophes. "06 05 'hi'"
inline std::string bytesOf(std::string_view notation) {
    std::string bytes;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        if (notation[i] == '\'') {
            while (notation[++i] != '\'') bytes += notation[i];
        } else if (notation[i] != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(notation.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}
