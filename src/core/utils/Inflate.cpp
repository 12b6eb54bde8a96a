#define ZLIB_CONST
#include <zlib.h>

#include "core/Utils.h"
#include "engine/base/Log.h"

namespace cardhall::Utils {
namespace {

constexpr std::size_t kMaxInput = 20'480;
constexpr std::size_t kMaxOutput = 81'920;
/// The largest window, with a gzip or a zlib header.
constexpr int kWindowBits = 15 + 32;

}  // namespace

std::optional<std::string> ungzip(std::string_view body) {
    body = body.substr(0, kMaxInput);
    std::string text(kMaxOutput, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(body.data());
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());

    if (const int result = inflateInit2(&stream, kWindowBits); result != Z_OK) {
        logWarning("inflateInit2 error:{}", result);
        return std::nullopt;
    }
    const int result = inflate(&stream, Z_NO_FLUSH);
    const bool atLimit = stream.total_in == kMaxInput || stream.total_out == kMaxOutput;
    text.resize(stream.total_out);
    inflateEnd(&stream);

    if (result == Z_STREAM_END || (result == Z_OK && atLimit)) return text;
    logWarning("inflate error:{}", result == Z_OK ? Z_BUF_ERROR : result);
    return std::nullopt;
}

}  // namespace cardhall::Utils
