/*
 * Packs bitmaps into one texture and lists where each one lies. packSheet sorts the frames by
 * height, widthFor picks a width, shelve assigns the places, and a single loop then pastes and
 * describes each frame. Frames and spots are matched by index, so the order must not change after
 * the sort.
 */
#include "art/output/Sheet.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

namespace art {
namespace {

constexpr int kMargin = 2;  // around every frame

struct Spot {
    int x, y;
};

/// Wide enough for every frame, and for the sheet to come out roughly square.
int widthFor(const std::vector<NamedBitmap>& frames) {
    // Nine frames of 46 x 46 take 50 x 50 each with their margins: the root of 22500 is 150, times
    // 1.15 makes 172. Three fit on a shelf, which gives a sheet of 172 x 150. The extra 15 percent
    // allows for space lost at the ends of shelves.
    double area = 0;
    int widest = 0;
    for (const auto& frame : frames) {
        const auto [w, h] = frame.bitmap.size();
        area += (w + 2 * kMargin) * (h + 2 * kMargin);
        widest = std::max(widest, w);
    }
    return std::max(widest + 2 * kMargin, static_cast<int>(std::sqrt(area) * 1.15));
}

/// Lays the frames, tallest first, on the first shelf that has room. Returns the height used.
int shelve(const std::vector<NamedBitmap>& frames, int width, std::vector<Spot>& spots) {
    // For each shelf, the x where its next frame goes and the y of its top. The first frame sets
    // the shelf's height, so a taller one coming later would run into the shelf below; hence
    // tallest first.
    std::vector<Spot> shelfEnds;
    int height = 0;
    for (const auto& frame : frames) {
        const int w = frame.bitmap.size().w + 2 * kMargin;
        auto shelf = std::ranges::find_if(shelfEnds, [&](Spot end) { return end.x + w <= width; });
        if (shelf == shelfEnds.end()) {
            // insert returns a valid iterator to the new shelf, where the old one may dangle. The
            // frame fits there because widthFor allows for the widest.
            shelf = shelfEnds.insert(shelf, {0, height});
            height += frame.bitmap.size().h + 2 * kMargin;
        }
        spots.push_back({shelf->x + kMargin, shelf->y + kMargin});
        shelf->x += w;
    }
    // With no frames, the texture is still 4 x 4 instead of empty.
    return std::max(height, 2 * kMargin);
}

pugi::xml_node add(pugi::xml_node dict, const std::string& key, const char* type,
                   const std::string& text = {}) {
    // In a property list the value follows its key as a sibling. Nodes are handles, so the copy
    // still edits the same document, and the returned value lets callers fill a nested dict.
    dict.append_child("key").text() = key.c_str();
    pugi::xml_node value = dict.append_child(type);
    if (!text.empty()) value.text() = text.c_str();
    return value;
}

std::string pair(int a, int b) {
    // Doubled braces print as single ones: pair(3, 4) gives {3,4}.
    return fmt::format("{{{},{}}}", a, b);
}

// The frame leaves out the margin. Pictures are neither trimmed nor turned, so the offset is zero
// and the source size equals the frame's.
void describe(pugi::xml_node dict, Spot spot, Size size) {
    add(dict, "frame", "string", "{" + pair(spot.x, spot.y) + "," + pair(size.w, size.h) + "}");
    add(dict, "offset", "string", pair(0, 0));
    add(dict, "rotated", "false");
    add(dict, "sourceSize", "string", pair(size.w, size.h));
}

}  // namespace

Sheet packSheet(std::vector<NamedBitmap> frames, const std::string& textureName) {
    // A stable sort keeps frames of equal height in the order given, so the same input gives the
    // same layout.
    std::ranges::stable_sort(frames, std::greater{},
                             [](const NamedBitmap& frame) { return frame.bitmap.size().h; });
    const int width = widthFor(frames);
    std::vector<Spot> spots;
    const int height = shelve(frames, width, spots);

    Bitmap texture({width, height});
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    const pugi::xml_node list = add(root, "frames", "dict");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        texture.paste(frames[i].bitmap, spots[i].x, spots[i].y);
        describe(add(list, frames[i].name, "dict"), spots[i], frames[i].bitmap.size());
    }
    const pugi::xml_node metadata = add(root, "metadata", "dict");
    add(metadata, "format", "integer", "2");
    add(metadata, "size", "string", pair(width, height));
    add(metadata, "textureFileName", "string", textureName);

    std::ostringstream text;
    document.save(text);
    return {std::move(texture), text.str()};
}

}  // namespace art
