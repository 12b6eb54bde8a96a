/*
 * Makes tokens and password hashes with libsodium, and digests with OpenSSL. A library that fails
 * to start, digest or hash leads to an exception, so no caller receives an empty or partial
 * result.
 */
#include "server/base/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace standin {
namespace {

void needSodium() {
    // Calling this repeatedly is fine: sodium_init() returns 1 once the library has started, and
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hexDigest(const EVP_MD* algorithm, std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr)) {
        throw std::runtime_error("a digest is not available");
    }
    // The buffer fits the longest digest, so only the first bytes count: 16 for MD5, printed as 32
    // digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string randomToken(int length) {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    needSodium();
    std::string token(length, ' ');
    // randombytes_uniform() gives each of the 36 characters the same chance, which a plain
    // remainder would not.
    for (char& letter : token) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return token;
}

std::string md5Of(std::string_view text) {
    return hexDigest(EVP_md5(), text);
}

std::string digestOf(std::string_view text) {
    return hexDigest(EVP_sha256(), text);
}

bool sameSecret(std::string_view one, std::string_view other) {
    // sodium_memcmp() takes a single length, so the sizes must agree first.
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string hashPassword(std::string_view password, bool cheap) {
    needSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    // The text ends in a zero and includes the salt and the cost settings, so passwordMatches()
    // needs only the hash and the password.
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    needSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace standin
