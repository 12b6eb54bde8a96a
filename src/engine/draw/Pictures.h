/// Finds pictures by name: the cache of picture files, and the one table of frames from all loaded sheets.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/draw/Frame.h"

namespace engine {

class Pictures : public Singleton<Pictures> {
public:
    /// A name with a folder is a file, below the asset folder unless absolute; a bare name is a frame.
    /// What is missing or does not decode is logged and gives a placeholder.
    Frame find(std::string_view name);
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }

    /// Adds the frames of "MyRes/Shop/shop.plist", whose pixels are in the ".png" beside it.
    /// Loading a sheet again costs nothing.
    void loadSheet(std::string_view plist);
    /// Makes a whole file a frame.
    void addFrame(std::string name, std::string_view file);

    /// Makes the next find() read the file again.
    void forget(std::string_view file);
    /// Frees the textures drawn longest ago until the rest fit the budget; they return when next drawn.
    void trim(std::size_t budgetBytes);

    /// Every picture and sheet that was asked for and is not there.
    const std::set<std::string>& missing() const { return missing_; }
    void clearMissing() { missing_.clear(); }

private:
    std::shared_ptr<Texture> textureOf(std::string_view file);
    void reportMissing(std::string_view name);

    std::map<std::string, std::shared_ptr<Texture>, std::less<>> files_;
    std::map<std::string, Frame, std::less<>> frames_;
    std::set<std::string, std::less<>> sheets_;
    std::set<std::string> missing_;
};

inline Pictures& pictures() {
    return Pictures::getInstance();
}

}  // namespace engine
