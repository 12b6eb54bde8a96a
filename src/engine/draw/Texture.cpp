/*
 * Deletes a texture's GL copy, unless its renderer has already gone.
 */
#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

namespace engine {

void Texture::release() {
    if (!renderer_.expired()) glDeleteTextures(1, &name_);
    renderer_.reset();
}

}  // namespace engine
