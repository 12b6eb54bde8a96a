/// The frames of a TCP game connection: a 4-byte little-endian length, then that many bytes of body.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cardhall {

inline constexpr std::size_t kFrameHeaderSize = 4;
inline constexpr std::size_t kMaxFrameBody = 65'536;

std::string frameOf(std::string_view body);

/// Cuts a stream into bodies, however its bytes are split and joined.
class FrameReader {
public:
    /// The bodies that these bytes complete.
    std::vector<std::string> feed(std::string_view bytes);
    /// A length was out of range, so nothing after it can be trusted.
    bool isBroken() const { return broken_; }

private:
    std::string unread_;
    bool broken_ = false;
};

}  // namespace cardhall
