/*
 * Shows an SDL error box with its text broken into lines beforehand.
 */
#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

/// Some desktops do not wrap the text of a message box.
constexpr std::size_t kLongestLine = 72;

// Copies word by word and keeps the line breaks of the text. Length is counted in bytes, and a
// word longer than the limit stays whole on its own line.
std::string wrapped(std::string_view text) {
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::size_t wordStart = lines.size();
        // After 70 bytes, trailing space included, a word of 5 would make 75, so that space
        // becomes the line break.
        if (wordStart > lineStart && wordStart - lineStart + (end - at) > kLongestLine) {
            lines.back() = '\n';
            lineStart = lines.size();
        }
        lines.append(text.substr(at, end - at));
        if (end == text.size()) break;
        lines += text[end];
        if (text[end] == '\n') lineStart = lines.size();
        at = end + 1;
    }
    return lines;
}

}  // namespace

bool showErrorBox(std::string_view title, std::string_view text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), wrapped(text).c_str(),
                                    nullptr) == 0;
}

}  // namespace engine
