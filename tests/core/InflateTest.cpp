/*
 * Compresses texts with zlib itself and feeds them to Utils::ungzip, to pin down the accepted
 * formats, the handling of damaged bodies and the limits on size.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/Utils.h"

namespace cardhall {
namespace {

// These are zlib's windowBits: 15 is the largest window with a zlib wrapper, and adding 16 asks
// for a gzip wrapper instead.
constexpr int kZlib = 15, kGzip = 31;

std::string deflated(std::string text, int format, int level = Z_DEFAULT_COMPRESSION) {
    // The spare 100 bytes leave room for wrappers and for text that does not shrink, so a single
    // deflate call can finish.
    std::string body(text.size() + 100, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(text.data()),
                    .avail_in = static_cast<uInt>(text.size()),
                    .next_out = reinterpret_cast<Bytef*>(body.data()),
                    .avail_out = static_cast<uInt>(body.size())};
    deflateInit2(&stream, level, Z_DEFLATED, format, 8, Z_DEFAULT_STRATEGY);
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    body.resize(stream.total_out);
    deflateEnd(&stream);
    return body;
}

TEST(InflateTest, BothFormatsInflateWholeWithOrWithoutAByteAfterThem) {
    const std::string json = R"({"ret":0,"data":{"name":"小明"}})";
    for (const int format : {kZlib, kGzip}) {
        const std::string body = deflated(json, format);
        EXPECT_EQ(Utils::ungzip(body), json);
        EXPECT_EQ(Utils::ungzip(body + "\n"), json);
        // Losing two bytes damages just the trailing checksum, yet the whole text is refused.
        EXPECT_EQ(Utils::ungzip(body.substr(0, body.size() - 2)), std::nullopt);
    }
    EXPECT_EQ(Utils::ungzip(json), std::nullopt);
    EXPECT_EQ(Utils::ungzip(""), std::nullopt);
}

TEST(InflateTest, LongRepliesAreCutAtEitherLimit) {
    // A million equal letters compress to very little, so the output limit alone cuts this one.
    EXPECT_EQ(Utils::ungzip(deflated(std::string(1'000'000, 'a'), kGzip)), std::string(81'920, 'a'));

    constexpr int kHeaders = 2 + 5;  // of the stream and of its one stored block
    // Stored without compression, the body is longer than the 20,480 bytes that are read, so
    // 20,473 letters are left after the headers.
    EXPECT_EQ(Utils::ungzip(deflated(std::string(30'000, 'a'), kZlib, Z_NO_COMPRESSION)),
              std::string(20'480 - kHeaders, 'a'));
}

}  // namespace
}  // namespace cardhall
