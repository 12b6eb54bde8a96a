/*
 * Turns bodies into length-prefixed frames and back, keeping an unfinished frame in unread_ until
 * feed() gets the rest.
 */
#include "net/Framing.h"

namespace cardhall {
namespace {

std::size_t announcedLength(std::string_view header) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < kFrameHeaderSize; ++i) {
        // Bytes 44, 1, 0, 0 give 44 + 256 = 300. The unsigned cast keeps bytes above 127 from
        // turning negative.
        length |= std::size_t{static_cast<unsigned char>(header[i])} << (8 * i);
    }
    return length;
}

}  // namespace

std::string frameOf(std::string_view body) {
    std::string frame;
    for (std::size_t i = 0; i < kFrameHeaderSize; ++i) frame += static_cast<char>(body.size() >> (8 * i));
    return frame.append(body);
}

std::vector<std::string> FrameReader::feed(std::string_view bytes) {
    std::vector<std::string> bodies;
    std::string_view rest = unread_.append(bytes);
    while (rest.size() >= kFrameHeaderSize) {
        const std::size_t length = announcedLength(rest);
        broken_ = length == 0 || length > kMaxFrameBody;
        if (broken_ || rest.size() < kFrameHeaderSize + length) break;
        bodies.emplace_back(rest.substr(kFrameHeaderSize, length));
        rest.remove_prefix(kFrameHeaderSize + length);
    }
    // `rest` views unread_, so the consumed front is erased only after the loop.
    unread_.erase(0, unread_.size() - rest.size());
    return bodies;
}

}  // namespace cardhall
