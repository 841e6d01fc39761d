#pragma once

#include <map>
#include <string>
#include <vector>

#include "Composer.h"
#include "Rules.h"

namespace pack {

/// What the `.art` files describe: the palette, and every picture by the atlas or folder that it goes to.
class Art {
public:
    Art(const std::vector<SourceFile>& files, const Tables& tables, const Typefaces& typefaces);

    const Scope& palette() const { return palette_; }
    /// By the path of the atlas's image, or of the folder followed by a slash.
    const std::map<std::string, Album>& albums() const { return albums_; }

private:
    bool readDefinition(const Line& line);
    void defineTemplate(const Line& line, bool isShape);
    Album& openAlbum(const std::string& keyword, std::string path);
    void addPictures(Album& album, const Turn& turn, const Place& place);

    const Typefaces& typefaces_;
    Scope palette_;
    Templates templates_;
    std::map<std::string, Album> albums_;
};

}  // namespace pack
