/// The tables that say which pictures there are. README.md shows how to write one.
#pragma once

#include <string>
#include <vector>

#include "art/styles/Styles.h"

namespace art {

/// One picture or a numbered run of them. "ok.png" is one picture; "ok" gives ok01.png, ok02.png and so on,
/// as many as the style has; "egg{}.png" puts the number where the braces are.
struct Row {
    std::string name;
    Size size;
    Style style;
    std::string caption;
    std::string pictogram;
};

/// Rows that go to one place below MyRes/: a sheet ("Shop/shop.plist") or a folder ("Shop").
struct Group {
    bool isSheet() const { return place.ends_with(".plist"); }
    std::string place;
    std::vector<Row> rows;
};

/// A constant of this type in any file of tables/ adds its rows to the art.
struct Table {
    Table(std::string place, std::vector<Row> rows);
    static const std::vector<Group>& all();
};

struct Picture {
    Bitmap draw() const;

    std::string place;
    std::string name;
    Size size;
    Style style;
    Subject subject;
};

/// Every picture of the groups. Throws when a name is used twice; the frames of all sheets share their names.
std::vector<Picture> picturesOf(const std::vector<Group>& groups);

}  // namespace art
