/*
 * Compares MD5 digests of known texts, given in lowercase hex, with those the class computes.
 */
#include "core/MD5.h"

#include <gtest/gtest.h>

namespace cardhall {
namespace {

TEST(MD5Test, GivesTheDigestsOfRfc1321AndPadsAtTheBlockEdge) {
    // Padding takes at least nine bytes: a marker and an eight-byte length. 55 letters just fill
    // one block of 64, 56 spill into a second, and 64 need a further block for the padding alone.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"三张", "339d9e1c19aa32a005b0fc4ccb00d66d"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5::MD5CalString(text), digest) << text;
}

}  // namespace
}  // namespace cardhall
