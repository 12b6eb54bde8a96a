#include "login/AccountStore.h"

#include <sodium.h>

#include <filesystem>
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

/// The player's words for why a stored file cannot be read.
std::string whyUnreadable(const FileRead& read) {
    if (read.problem == std::errc::is_a_directory) return "这里是一个文件夹";
    if (read.problem == std::errc::permission_denied || read.problem == std::errc::operation_not_permitted)
        return "没有读取权限";
    if (read.problem == std::errc::io_error) return "读取出错";
    return read.problem.message();
}

std::string whereIs(std::string_view name) {
    return (std::filesystem::path(host().getGamePath()) / name).string();
}

std::string unreadableProblem(std::string_view name, const FileRead& read) {
    logError("AccountStore: {} cannot be read: {}", name, read.why());
    return fmt::format("无法读取账号文件 {}（{}）。为保护您的账号，游戏没有改动它，请检查后重试。",
                       whereIs(name), whyUnreadable(read));
}

std::optional<Bytes> keyIn(const FileRead& file) {
    Bytes key = fromHex(file.content);
    if (key.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return key;
}

/// Made on first use; a damaged one is kept aside before it is replaced. Nothing when the stored key cannot
/// be read, or a new one cannot be stored. The host keeps its files from other users.
std::optional<Bytes> deviceKey() {
    if (sodium_init() < 0) logError("AccountStore: libsodium does not start");
    const FileRead stored = host().readStringFromFile(kKeyFile);
    if (stored.isUnreadable()) {
        unreadableProblem(kKeyFile, stored);
        return std::nullopt;
    }
    if (auto key = keyIn(stored)) return key;
    if (!host().keepDamaged(kKeyFile, stored.content)) return std::nullopt;

    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    host().putStringToFile(kKeyFile, toHex(key));
    if (keyIn(host().readStringFromFile(kKeyFile)) != key) {
        logError("AccountStore: the key cannot be stored");
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> protect(std::string_view password) {
    const std::optional<Bytes> key = deviceKey();
    if (!key) return std::nullopt;
    const Bytes clear(password.begin(), password.end());
    Bytes sealed(kOverhead + clear.size());
    randombytes_buf(sealed.data(), kNonceBytes);
    crypto_secretbox_easy(sealed.data() + kNonceBytes, clear.data(), clear.size(), sealed.data(),
                          key->data());
    return std::string(kProtected) + toHex(sealed);
}

/// Empty when the key does not open it.
std::string unprotect(std::string_view stored, const FileRead& keyFile) {
    if (!stored.starts_with(kProtected)) return std::string(stored);
    const Bytes sealed = fromHex(stored.substr(kProtected.size()));
    const std::optional<Bytes> key = keyIn(keyFile);
    if (!key || sealed.size() <= kOverhead) return {};
    Bytes clear(sealed.size() - kOverhead);
    const bool opened =
        crypto_secretbox_open_easy(clear.data(), sealed.data() + kNonceBytes, sealed.size() - kNonceBytes,
                                   sealed.data(), key->data()) == 0;
    return opened ? std::string(clear.begin(), clear.end()) : std::string();
}

}  // namespace

StoredAccount loadAccount() {
    const FileRead file = host().readStringFromFile(kAccountFile);
    const FileRead key = host().readStringFromFile(kKeyFile);
    if (file.isUnreadable()) return {.problem = unreadableProblem(kAccountFile, file)};
    if (key.isUnreadable()) return {.problem = unreadableProblem(kKeyFile, key)};
    if (file.isMissing()) return {};

    const Json::Value parsed = parseJson(file.content).value_or(Json::Value());
    const JsonView stored(parsed);
    Account account{stored["user"].asString(), unprotect(stored["password"].asString(), key)};
    if (!account.user.empty() && !account.password.empty()) return {.account = std::move(account)};

    std::optional<std::string> kept = host().keepDamaged(kAccountFile, file.content);
    if (!kept) {
        return {.problem = fmt::format("账号文件 {} 已损坏，而且无法另存一份（存储空间可能已满）。"
                                       "游戏没有改动它，请检查后重试。",
                                       whereIs(kAccountFile))};
    }
    return {.keptAs = std::move(*kept)};
}

void storeAccount(const Account& account) {
    const std::optional<std::string> password = protect(account.password);
    if (!password) return logError("AccountStore: the account is not stored");
    const std::string suffix = model().gameServer == 1 ? "Debug" : "";
    Json::Value file;
    file["user" + suffix] = account.user;
    file["password" + suffix] = *password;
    host().putStringToFile(std::string(kAccountFile) + suffix, toStyledJson(file));
}

}  // namespace cardhall
