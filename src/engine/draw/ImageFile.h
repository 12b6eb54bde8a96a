/// Picture files, recognised by their content.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/draw/Texture.h"

namespace engine {

/// The size in pixels, without decoding where the header tells it.
std::optional<Size> measureImage(const std::filesystem::path& file);
std::optional<Bitmap> decodeImage(const std::filesystem::path& file);
/// Whether the file is a picture that decodes whole, of a sensible size.
bool decodes(const std::filesystem::path& file);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
