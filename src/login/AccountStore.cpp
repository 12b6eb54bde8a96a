#include "login/AccountStore.h"

#include <sodium.h>

#include <vector>

#include "core/GameModel.h"
#include "core/Host.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view kAccountFile = ".qolmex";
constexpr std::string_view kKeyFile = ".qolmexKey";
/// Longer than any password that can be typed, so no clear one is mistaken for a protected one.
constexpr std::string_view kProtected = "$cardhall-secretbox-1$";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

std::string toHex(const Bytes& bytes) {
    std::string hex(2 * bytes.size(), '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

Bytes fromHex(std::string_view hex) {
    Bytes bytes(hex.size() / 2 + 1);
    std::size_t length = 0;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0)
        return {};
    bytes.resize(length);
    return bytes;
}

/// Made on first use. The host keeps its files from other users.
Bytes deviceKey() {
    if (sodium_init() < 0) logError("AccountStore: libsodium does not start");
    Bytes key = fromHex(host().getStringFromFile(kKeyFile));
    if (key.size() == crypto_secretbox_KEYBYTES) return key;
    key.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    host().putStringToFile(kKeyFile, toHex(key));
    return key;
}

std::string protect(std::string_view password) {
    const Bytes key = deviceKey();
    const Bytes clear(password.begin(), password.end());
    Bytes sealed(kOverhead + clear.size());
    randombytes_buf(sealed.data(), kNonceBytes);
    crypto_secretbox_easy(sealed.data() + kNonceBytes, clear.data(), clear.size(), sealed.data(), key.data());
    return std::string(kProtected) + toHex(sealed);
}

/// Empty when it cannot be decrypted.
std::string unprotect(std::string_view stored) {
    if (!stored.starts_with(kProtected)) return std::string(stored);
    const Bytes sealed = fromHex(stored.substr(kProtected.size()));
    if (sealed.size() <= kOverhead) return {};
    Bytes clear(sealed.size() - kOverhead);
    const bool opened =
        crypto_secretbox_open_easy(clear.data(), sealed.data() + kNonceBytes, sealed.size() - kNonceBytes,
                                   sealed.data(), deviceKey().data()) == 0;
    return opened ? std::string(clear.begin(), clear.end()) : std::string();
}

}  // namespace

std::optional<Account> loadAccount() {
    const Json::Value file = parseJson(host().getStringFromFile(kAccountFile)).value_or(Json::Value());
    const JsonView stored(file);
    Account account{stored["user"].asString(), unprotect(stored["password"].asString())};
    if (account.user.empty() || account.password.empty()) return std::nullopt;
    return account;
}

void storeAccount(const Account& account) {
    const std::string suffix = model().gameServer == 1 ? "Debug" : "";
    Json::Value file;
    file["user" + suffix] = account.user;
    file["password" + suffix] = protect(account.password);
    host().putStringToFile(std::string(kAccountFile) + suffix, toStyledJson(file));
}

}  // namespace cardhall
