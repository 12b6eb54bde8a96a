/*
 * Writes a particle effect as property list text, put together by hand. The number settings come
 * from a table and keep its order, and the texture name follows separately because it is a string.
 * Nothing is escaped, so keys must be free of XML's special characters.
 */
#include "art/output/Particles.h"

#include <fmt/format.h>

namespace art {

std::string sparklePlist() {
    constexpr std::pair<const char*, double> kSettings[] = {
        {"emitterType", 0},
        {"duration", -1},
        {"maxParticles", 4},
        {"particleLifespan", 1.1},
        {"particleLifespanVariance", 0.3},
        {"sourcePositionVariancex", 16},
        {"sourcePositionVariancey", 16},
        {"angle", 90},
        {"angleVariance", 180},
        {"speed", 6},
        {"speedVariance", 4},
        {"startParticleSize", 26},
        {"startParticleSizeVariance", 8},
        {"finishParticleSize", 4},
        {"rotationEnd", 90},
        {"startColorRed", 1},
        {"startColorGreen", 1},
        {"startColorBlue", 1},
        {"startColorAlpha", 1},
        {"finishColorRed", 1},
        {"finishColorGreen", 0.85},
        {"finishColorBlue", 0.4},
        {"finishColorAlpha", 0},
        {"blendFuncSource", 770},
        {"blendFuncDestination", 1},
    };
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Each number is written in the shortest form that reads back as the same double, so 0.85
    // stays 0.85.
    for (const auto& [key, value] : kSettings)
        text += fmt::format("\t<key>{}</key><real>{}</real>\n", key, value);
    return text + "\t<key>textureFileName</key><string>starEffect.png</string>\n</dict>\n</plist>\n";
}

}  // namespace art
