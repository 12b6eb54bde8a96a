/// Picture files, recognised by their content.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/draw/Texture.h"

namespace engine {

/// The size in pixels, without decoding where the header tells it.
std::optional<Size> measureImage(const std::filesystem::path& file);
std::optional<Bitmap> decodeImage(const std::filesystem::path& file);
/// Whether the file is a picture that decodes whole, of a sensible size.
bool decodes(const std::filesystem::path& file);
/// The same of bytes in memory.
bool bytesDecode(std::string_view bytes);
/// decodes(), checked once for each content of the file: a look after the first compares its size and time
/// only. A file that is not a plain one is no picture.
bool isPicture(const std::filesystem::path& file);
/// Tells isPicture() that the file, just written with bytes that decode, is a picture.
void knowPicture(const std::filesystem::path& file);
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
