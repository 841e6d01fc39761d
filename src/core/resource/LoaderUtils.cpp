/*
 * Creates loaders and hands them back with their requests started; the picture and sound kinds
 * override decode, which Loader calls once the body has arrived, to build their content from it.
 */
#include "core/resource/LoaderUtils.h"

#include "platform/audio/Sound.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace velmor {
namespace {

template <class Kind>
Ref<Kind> startGet(const std::string& url) {
    const auto loader = make<Kind>();
    loader->get(url);
    return loader;
}

}  // namespace

void PictureLoader::decode() {
    // If this throws, content_ is not assigned, and Loader reports LOAD_ERROR.
    content_ = make<Image>(Texture::fromFile(data()));
}

void SoundLoader::decode() {
    content_ = make<Sound>(data());
}

Ref<Loader> LoaderUtils::getLoaderByte(const std::string& url) {
    return startGet<Loader>(url);
}

Ref<PictureLoader> LoaderUtils::getLoader(const std::string& url) {
    return startGet<PictureLoader>(url);
}

Ref<Loader> LoaderUtils::getURLLoader(const std::string& url, const http::Form& variables, Method method) {
    if (method == Method::Get) {
        // With k=2 to send, "list" becomes "list?k=2" and "list?x=1" becomes "list?x=1&k=2".
        const char* separator = url.find('?') == url.npos ? "?" : "&";
        return startGet<Loader>(variables.empty() ? url : url + separator + http::encodeForm(variables));
    }
    const auto loader = make<Loader>();
    loader->post(url, variables);
    return loader;
}

Ref<SoundLoader> LoaderUtils::getSoundLoader(const std::string& url) {
    return startGet<SoundLoader>(url);
}

}  // namespace velmor
