#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Platform.h"
#include "platform/value/Value.h"

namespace velmor {

/// Every sentence of the game by its text id.
using TextTable = std::unordered_map<int, std::string>;

/// A text id, given as a number or as its decimal text.
struct TextId {
    TextId(int id) : value(id) {}
    TextId(const std::string& id) : value(parseInt(id)) {}

    int value;
};

/// Looks texts up and fills their "{X}" placeholders, from left to right, with texts and numbers. A text without a
/// placeholder is followed by the first argument. An id that the table lacks is reported and reads as the empty text.
class Langage {
public:
    explicit Langage(Ref<const TextTable> texts) : texts_(std::move(texts)) {}

    bool hasCharacter(TextId id) const { return texts_->contains(id.value); }
    std::string getCharacter(TextId id) const;

    template <class... Args>
    std::string replaceKeywords(TextId id, const Args&... args) const {
        return replaceArr(id, {Value(args)...});
    }
    std::string replaceArr(TextId id, const std::vector<Value>& args) const;

    template <class... Args>
    static std::string replaceStr(std::string_view text, const Args&... args) {
        return fill(text, {Value(args)...});
    }

private:
    static std::string fill(std::string_view text, const std::vector<Value>& args);

    Ref<const TextTable> texts_;
};

/// The installed table, and an empty one before there is any.
const Langage& installedLanguage();

/// The text of an id, with its placeholders filled: `tr(kTextNeedsLevel, level)`.
template <class... Args>
std::string tr(TextId id, const Args&... args) {
    return installedLanguage().replaceKeywords(id, args...);
}
/// Without arguments the text comes as it stands.
inline std::string tr(TextId id) {
    return installedLanguage().getCharacter(id);
}

}  // namespace velmor
