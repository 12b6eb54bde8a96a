/*
 * Collects the groups that Table objects register and expands their rows into single pictures,
 * each with a file name, a style and a subject. picturesOf() expands group by group and checks the
 * names as it goes; Picture::draw() then renders one picture on a bitmap of its own.
 */
#include "art/Table.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace art {
namespace {

// A local static is built on first use, so Table constants in different source files can register
// in any order of initialization.
std::vector<Group>& registered() {
    static std::vector<Group> groups;
    return groups;
}

void expand(const Row& row, const std::string& place, std::vector<Picture>& pictures) {
    if (row.size.w <= 0 || row.size.h <= 0) throw std::invalid_argument(row.name + " has no size");
    const std::string pattern = row.name.find('.') == std::string::npos ? row.name + "{:02}.png" : row.name;
    const int first = row.style.first;
    // A brace makes the row a run: "egg{}.png" with frames(3, 6) gives 4 pictures, egg3.png to
    // egg6.png, at progress 0, 0.25, 0.5 and 0.75.
    const int count = pattern.find('{') == std::string::npos ? 1 : row.style.last - first + 1;
    for (int i = 0; i < count; ++i) {
        pictures.push_back({place, fmt::format(fmt::runtime(pattern), first + i), row.size, row.style,
                            Subject{row.caption, row.pictogram, first + i, 1.0 * i / count}});
    }
}

}  // namespace

Table::Table(std::string place, std::vector<Row> rows) {
    // Makes "Shop/" and "Shop" one place, so picturesOf() finds names used in both.
    if (place.ends_with('/')) place.pop_back();
    registered().push_back({std::move(place), std::move(rows)});
}

const std::vector<Group>& Table::all() {
    return registered();
}

Bitmap Picture::draw() const {
    Bitmap bitmap(size);
    Canvas canvas(bitmap, subject);
    style.draw(canvas);
    return bitmap;
}

std::vector<Picture> picturesOf(const std::vector<Group>& groups) {
    std::vector<Picture> pictures;
    std::map<std::string, std::string> places;
    for (const Group& group : groups) {
        const std::size_t before = pictures.size();
        for (const Row& row : group.rows) expand(row, group.place, pictures);
        for (std::size_t i = before; i < pictures.size(); ++i) {
            const std::string key = group.isSheet() ? pictures[i].name : group.place + "/" + pictures[i].name;
            if (const auto [earlier, isNew] = places.emplace(key, group.place); !isNew) {
                throw std::invalid_argument(
                    fmt::format("{} is defined twice: in {} and in {}", key, earlier->second, group.place));
            }
        }
    }
    return pictures;
}

}  // namespace art
