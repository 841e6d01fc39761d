#pragma once

#include "core/resource/ILibrary.h"

namespace velmor {

/// The art, fonts and sounds of the interface: what every screen shares, and the atlases of the one being shown.
/// `getLibrary` and `getSound` report a name that is not there; `getTexture` asks without complaint.
class UILibrary : public ILibrary {
public:
    UILibrary() { setVerbose(true); }

    Ref<Texture> getLibrary(std::string_view name) const override;
    Ref<Sound> getSound(std::string_view name) const override;
};

}  // namespace velmor
