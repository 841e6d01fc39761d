#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/loop/Census.h"

namespace platform {

/// One whole picture as the GPU holds it; the textures of an atlas share a page. It needs no window: the renderer
/// uploads it when it is first drawn, and again whenever its revision has changed.
class TexturePage {
public:
    explicit TexturePage(Bitmap pixels);
    /// Checks the file at once, so that a broken one throws here, but decodes it only when its pixels are first asked
    /// for: a picture that is loaded and not yet drawn holds no pixels. With the `path` that it was read from, a page
    /// that the GPU has had holds neither pixels nor file: it reads the file again should its pixels be asked for once
    /// more, as after the device has lost its textures.
    explicit TexturePage(std::string file, std::string path = {});

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t revision() const { return revision_; }

    /// A file that fails to decode although it passed the check is reported, and its page stays clear; so is one that
    /// can no longer be read again, or that has changed since it was loaded.
    const Bitmap& pixels();
    /// Decodes the file now, if that is still to do, so that a broken one throws here.
    void decode();
    /// The pixels for writing; the next frame shows the change.
    Bitmap& edit();
    /// Frees the pixels if they can be decoded again, which the renderer asks for once the GPU has them.
    void releasePixels();
    /// Lets go of the file of a page read from one, which reads it again should its pixels be asked for.
    void releaseFile();
    /// Decodes the file now unless the GPU has had the pixels, so that the frame that first draws the page need not.
    /// A broken file is reported as by `pixels`.
    void prepare();

private:
    bool canDecodeAgain() const { return !file_.empty() || !path_.empty(); }
    static std::size_t hashOf(const std::string& file);

    std::string file_;
    std::string path_;
    std::size_t fileHash_ = 0;  ///< of the file as it was loaded, which the page's pixels must still come from
    Bitmap pixels_;
    int width_;
    int height_;
    std::uint64_t revision_ = 0;
    bool isUploaded_ = false;
    census::Entry<census::texturePages> counted_;
};

/// Has the next frame that is drawn upload `page` before it draws, so that the frame that first shows the page need
/// not. For a picture that is decoded as it loads: its pixels are freed as soon as the GPU has them.
void uploadAhead(const std::shared_ptr<TexturePage>& page);
/// What `uploadAhead` has been asked for since the last call; for the renderer.
std::vector<std::weak_ptr<TexturePage>> takeUploadsAhead();

}  // namespace platform
