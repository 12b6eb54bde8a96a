#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <string>

namespace engine {

bool showErrorBox(std::string_view title, std::string_view text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                    std::string(text).c_str(), nullptr) == 0;
}

}  // namespace engine
