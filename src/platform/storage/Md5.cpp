/*
 * Hashes bytes in one call to OpenSSL and prints the digest as text.
 */
#include "platform/storage/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("the system's crypto library offers no MD5");
    }
    // Two digits for each byte, zero-padded: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
