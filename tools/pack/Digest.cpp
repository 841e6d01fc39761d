#include "Digest.h"

#include <glib.h>

#include <memory>

namespace pack {
namespace {

/// Raise this when a change to the tool alters what a source looks or sounds like, so that caches start afresh.
constexpr std::string_view kEdition = "4-";

}  // namespace

std::string digest(std::string_view bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> hex(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return std::string(kEdition) + hex.get();
}

}  // namespace pack
