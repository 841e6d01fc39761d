#pragma once

#include "core/text/Langage.h"
#include "velmor/module/VelmorProxy.h"

namespace velmor::model {

/// The text table. It outlives a logout.
class Language : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Language";

    /// Reads "language.dat" into a new dictionary; whoever holds the old one keeps it. Throws `DataFault`.
    void reset(std::string_view table);

    Ref<const TextTable> getLanguage() const { return texts_; }

private:
    Ref<TextTable> texts_ = make<TextTable>();
};

}  // namespace velmor::model
