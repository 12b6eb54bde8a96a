/// Writes the MyRes/ tree, and contact sheets for looking at it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/Table.h"

namespace art {

/// Writes every picture, sheet, particle file and sound below `folder`/MyRes.
void writePackage(const std::vector<Group>& groups, const std::filesystem::path& folder);

/// Shows side by side the pictures whose "place/name" holds one of the filters; all of them without any.
void writeContactSheet(const std::vector<Group>& groups, const std::vector<std::string>& filters,
                       const std::filesystem::path& file);

}  // namespace art
