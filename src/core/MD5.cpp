/*
 * Computes MD5 by feeding bytes one at a time into a 64-byte buffer and mixing each full block
 * into four state words. A digest takes a fresh context, any number of updates and one MD5Final(),
 * which pads through the same byte path and so leaves the context spent.
 */
#include "core/MD5.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

namespace cardhall::MD5 {
namespace {

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kLengthBytes = 8;

/// The whole part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// A row for each round of 16 steps, a column for each step modulo 4.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

struct MD5Context {
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // Also gives the place in the buffer, and goes on counting during padding.
    std::uint64_t count = 0;  ///< bytes so far
    std::array<std::uint8_t, kBlockBytes> buffer{};
};

// Reduces the index itself, so callers pass it raw: step 20 asks for 5 * 20 + 1 = 101, which is
// word 5, bytes 20 to 23.
std::uint32_t wordOf(const MD5Context& context, std::size_t index) {
    const std::uint8_t* bytes = &context.buffer[index % 16 * 4];
    // Lowest byte first. The top byte is widened before its shift, as it could overflow an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

void MD5Transform(MD5Context& context) {
    auto [a, b, c, d] = context.state;
    for (std::size_t i = 0; i < 64; ++i) {
        std::uint32_t sum = a + kSines[i];
        switch (i / 16) {
        case 0: sum += ((b & c) | (~b & d)) + wordOf(context, i); break;
        case 1: sum += ((d & b) | (~d & c)) + wordOf(context, 5 * i + 1); break;
        case 2: sum += (b ^ c ^ d) + wordOf(context, 3 * i + 5); break;
        default: sum += (c ^ (b | ~d)) + wordOf(context, 7 * i); break;
        }
        // The old b has to reach c before b changes.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[i / 16][i % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

void addByte(MD5Context& context, std::uint8_t byte) {
    // A full block is mixed in at once, so the buffer has room again before the next byte.
    context.buffer[context.count++ % kBlockBytes] = byte;
    if (context.count % kBlockBytes == 0) MD5Transform(context);
}

void MD5Update(MD5Context& context, std::string_view data) {
    for (const char byte : data) addByte(context, static_cast<std::uint8_t>(byte));
}

std::string MD5Final(MD5Context& context) {
    // Taken before padding, which would raise the count.
    const std::uint64_t bits = context.count * 8;
    addByte(context, 0x80);
    while (context.count % kBlockBytes != kBlockBytes - kLengthBytes) addByte(context, 0);
    // The last of these bytes fills the block and so triggers the final transform. For a text of 3
    // bytes, 0x80 makes 4, 52 zeros make 56 and the length makes 64; a text of 56 bytes runs on
    // into a second block.
    for (std::size_t i = 0; i < kLengthBytes; ++i) addByte(context, static_cast<std::uint8_t>(bits >> 8 * i));

    std::string digest;
    for (const std::uint32_t word : context.state) {
        // Lowest byte first: 0x67452301 prints as 01234567.
        for (int shift = 0; shift < 32; shift += 8) digest += fmt::format("{:02x}", word >> shift & 0xff);
    }
    return digest;
}

}  // namespace

std::string MD5CalString(std::string_view text) {
    MD5Context context;
    MD5Update(context, text);
    return MD5Final(context);
}

std::optional<std::string> MD5Cal(const std::filesystem::path& file, std::uint64_t limit) {
    std::ifstream stream(file, std::ios::binary);
    MD5Context context;
    std::array<char, 4096> piece;
    while (stream && context.count < limit) {
        // With a limit of 5000, a longer file is read as 4096 and then 904 bytes.
        stream.read(piece.data(), static_cast<std::streamsize>(
                                      std::min<std::uint64_t>(piece.size(), limit - context.count)));
        // The last read may come up short and fail the stream, yet its gcount() bytes still count.
        MD5Update(context, {piece.data(), static_cast<std::size_t>(stream.gcount())});
    }
    // Reaching the end of the file is no error; a file that did not open fails without eof.
    if (!stream && !stream.eof()) return std::nullopt;
    return MD5Final(context);
}

}  // namespace cardhall::MD5
