#pragma once

#include <string>

#include "core/Platform.h"
#include "core/resource/Loader.h"

namespace platform {
class Image;
class Sound;
}  // namespace platform

namespace velmor {

class PictureLoader : public Loader {
public:
    /// Null until the load is complete.
    const Ref<Image>& content() const { return content_; }

private:
    void decode() override;

    Ref<Image> content_;
};

class SoundLoader : public Loader {
public:
    /// Null until the load is complete.
    const Ref<Sound>& content() const { return content_; }

private:
    void decode() override;

    Ref<Sound> content_;
};

/// Each starts its load at once. The caller listens for the loader's `LoadEvent`s.
namespace LoaderUtils {

enum class Method { Get, Post };

Ref<Loader> getLoaderByte(const std::string& url);
Ref<PictureLoader> getLoader(const std::string& url);
Ref<Loader> getURLLoader(const std::string& url, const http::Form& variables = {}, Method method = Method::Post);
Ref<SoundLoader> getSoundLoader(const std::string& url);

}  // namespace LoaderUtils
}  // namespace velmor
