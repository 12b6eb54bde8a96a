/*
 * Keeps the player's account in a JSON file, with the password sealed by libsodium under a key
 * from a second file. Storing runs through `writeAccount()`, `protect()` and `deviceKey()`, which
 * makes the key when there is none; `loadAccount()` reads both files and reverses this with
 * `unprotect()`. An account that cannot be written stays in `UnsavedAccount`, which retries on a
 * timer and is asked first on loading. Unreadable files are reported and left alone, while damaged
 * ones are set aside before anything replaces them.
 */
#include "login/AccountStore.h"

#include <sodium.h>

#include <filesystem>
#include <vector>

#include "core/GameModel.h"
#include "core/Host.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/scene/Timers.h"

namespace cardhall {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view kAccountFile = ".qolmex";
constexpr std::string_view kKeyFile = ".qolmexKey";
/// Longer than any password that can be typed, so no clear one is mistaken for a protected one.
constexpr std::string_view kProtected = "$cardhall-secretbox-1$";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// Sealed bytes are the nonce, then the authentication code and the ciphertext. With 24 and 16
// bytes of overhead, a password of 5 bytes makes 45, or 90 hex digits.
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

std::string toHex(const Bytes& bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // `sodium_bin2hex` also writes a closing zero, which falls on the string's own terminator;
    // hence the size plus one.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

Bytes fromHex(std::string_view hex) {
    // The extra byte gives the decoder a real buffer even for empty text.
    Bytes bytes(hex.size() / 2 + 1);
    std::size_t length = 0;
    // With no end pointer passed, libsodium rejects text that is not hex to its last character,
    // and an odd number of digits as well.
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0)
        return {};
    bytes.resize(length);
    return bytes;
}

std::string whereIs(std::string_view name) {
    return (std::filesystem::path(host().getGamePath()) / name).string();
}

std::string unreadableProblem(std::string_view name, const FileRead& read) {
    logError("AccountStore: {} cannot be read: {}", name, read.why());
    const Utils::FileTrouble trouble = Utils::readTrouble(read.problem);
    return fmt::format("无法读取账号文件 {}：{}。为保护您的账号，游戏没有改动它。{}，然后点“重试”。",
                       whereIs(name), trouble.wrong, trouble.helps);
}

/// Why the account is not stored, for the player, in a file that cannot be read or cannot be written.
std::string unsavedProblem(std::string_view name, const Utils::FileTrouble& trouble) {
    return fmt::format(
        "账号无法保存到本机：{} {}。{}，游戏随即自动保存；在此之前退出，下次启动将无法登录这个账号。",
        whereIs(name), trouble.wrong, trouble.helps);
}

std::string unwritableProblem(std::string_view name, std::error_code problem) {
    logError("AccountStore: {} cannot be written: {}", name, problem.message());
    return unsavedProblem(name, Utils::writeTrouble(problem));
}

std::optional<Bytes> keyIn(const FileRead& file) {
    Bytes key = fromHex(file.content);
    // Missing, garbled and truncated keys all fail this length test, so callers must tell a
    // missing file from a damaged one themselves.
    if (key.size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return key;
}

/// Made on first use; a damaged one is kept aside before it is replaced. Nothing, and why for the player,
/// when the stored key cannot be read, or a new one cannot be stored. The host keeps its files from other
/// users.
std::optional<Bytes> deviceKey(std::string& problem) {
    // Repeated calls do no harm: `sodium_init()` returns 1 when the library is already running.
    if (sodium_init() < 0) logError("AccountStore: libsodium does not start");
    const FileRead stored = host().readStringFromFile(kKeyFile);
    // The key may be intact though it cannot be read now. A new one would make the stored password
    // impossible to open, so this gives up instead.
    if (stored.isUnreadable()) {
        logError("AccountStore: {} cannot be read: {}", kKeyFile, stored.why());
        problem = unsavedProblem(kKeyFile, Utils::readTrouble(stored.problem));
        return std::nullopt;
    }
    if (auto key = keyIn(stored)) return key;
    if (!stored.isMissing() && !host().keepDamaged(kKeyFile, stored.content)) {
        // `keepDamaged()` reports no error code here, so a general one stands in for the message.
        problem = unwritableProblem(kKeyFile, std::make_error_code(std::errc::io_error));
        return std::nullopt;
    }

    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    // The key is returned only after it is on disk; a password sealed with a lost key could not be
    // opened at the next start.
    if (const std::error_code error = host().writeStringToFile(kKeyFile, toHex(key))) {
        problem = unwritableProblem(kKeyFile, error);
        return std::nullopt;
    }
    return key;
}

std::optional<std::string> protect(std::string_view password, std::string& problem) {
    const std::optional<Bytes> key = deviceKey(problem);
    if (!key) return std::nullopt;
    const Bytes clear(password.begin(), password.end());
    Bytes sealed(kOverhead + clear.size());
    // Each save draws a new nonce, since one must not serve twice under the same key. It is stored
    // in front because opening needs it.
    randombytes_buf(sealed.data(), kNonceBytes);
    crypto_secretbox_easy(sealed.data() + kNonceBytes, clear.data(), clear.size(), sealed.data(),
                          key->data());
    return std::string(kProtected) + toHex(sealed);
}

/// Empty when the key does not open it.
std::string unprotect(std::string_view stored, const FileRead& keyFile) {
    // A password without the marker was stored in clear and is returned as it is; the next
    // `storeAccount()` writes it protected.
    if (!stored.starts_with(kProtected)) return std::string(stored);
    const Bytes sealed = fromHex(stored.substr(kProtected.size()));
    const std::optional<Bytes> key = keyIn(keyFile);
    // Rules out an empty password and keeps the subtraction below from wrapping around.
    if (!key || sealed.size() <= kOverhead) return {};
    Bytes clear(sealed.size() - kOverhead);
    // The authentication code makes this fail for a wrong key or altered bytes, so no garbage
    // comes out as a password.
    const bool opened =
        crypto_secretbox_open_easy(clear.data(), sealed.data() + kNonceBytes, sealed.size() - kNonceBytes,
                                   sealed.data(), key->data()) == 0;
    return opened ? std::string(clear.begin(), clear.end()) : std::string();
}

/// Why it could not be stored, for the player; empty when it is.
std::string writeAccount(const Account& account, const std::string& suffix) {
    std::string problem;
    const std::optional<std::string> password = protect(account.password, problem);
    if (!password) return problem;
    Json::Value file;
    // The suffix goes on both field names and on the file name, which keeps a debug account apart
    // from the ordinary one.
    file["user" + suffix] = account.user;
    file["password" + suffix] = *password;
    const std::string name = std::string(kAccountFile) + suffix;
    const std::error_code error = host().writeStringToFile(name, toStyledJson(file));
    return error ? unwritableProblem(name, error) : std::string();
}

/// An account that could not be stored: it is tried again until it is, and logged in with meanwhile.
class UnsavedAccount : public Singleton<UnsavedAccount>, public Timers {
public:
    static constexpr float kRetrySeconds = 2;

    void keep(Account account, std::string suffix, const std::string& problem) {
        // Saving the same user again while the write still fails replaces the held account but
        // does not repeat the toast.
        const bool isNew = !account_ || account_->user != account.user;
        account_ = std::move(account);
        suffix_ = std::move(suffix);
        if (isNew) host().showToast(problem, Host::kLongToast);
        schedule(&UnsavedAccount::retry, kRetrySeconds);
    }
    void forget() {
        account_.reset();
        unschedule(&UnsavedAccount::retry);
    }
    /// Stored now, if it can be.
    std::optional<Account> account() {
        // A retry that succeeds calls `forget()`, so this returns nothing and the caller reads the
        // file just written. An account with a suffix is withheld, as `loadAccount()` reads the
        // plain names alone.
        retry();
        return suffix_.empty() ? account_ : std::nullopt;
    }

private:
    void retry() {
        // The reason for another failure is dropped, because `keep()` has already told the player.
        if (!account_ || !writeAccount(*account_, suffix_).empty()) return;
        logInfo("AccountStore: the account is stored at last");
        host().showToast("账号已保存到本机", Host::kShortToast);
        forget();
    }

    std::optional<Account> account_;
    std::string suffix_;
};

}  // namespace

StoredAccount loadAccount() {
    // Comes first because the file may still hold an earlier account.
    if (std::optional<Account> unsaved = UnsavedAccount::getInstance().account()) return {.account = unsaved};
    const FileRead file = host().readStringFromFile(kAccountFile);
    const FileRead key = host().readStringFromFile(kKeyFile);
    if (file.isUnreadable()) return {.problem = unreadableProblem(kAccountFile, file)};
    // Checked before the password is opened: without the key it would come out empty, and an
    // intact account file would be taken for a damaged one.
    if (key.isUnreadable()) return {.problem = unreadableProblem(kKeyFile, key)};
    // No account and no problem: nothing has been stored yet.
    if (file.isMissing()) return {};

    // Text that is not JSON becomes a null value, whose empty fields lead to the damaged case
    // below.
    const Json::Value parsed = parseJson(file.content).value_or(Json::Value());
    const JsonView stored(parsed);
    Account account{stored["user"].asString(), unprotect(stored["password"].asString(), key)};
    // An empty password here can also mean that the key is missing or does not fit.
    if (!account.user.empty() && !account.password.empty()) return {.account = std::move(account)};

    // The content is saved under another name before a later login overwrites the file; `keptAs`
    // tells the caller where.
    std::optional<std::string> kept = host().keepDamaged(kAccountFile, file.content);
    if (!kept) {
        return {.problem = fmt::format("账号文件 {} 已损坏，而且无法在旁边另存一份（存储空间可能已满）。"
                                       "为保护您的账号，游戏没有改动它。请清理出一些存储空间，然后点“重试”。",
                                       whereIs(kAccountFile))};
    }
    return {.keptAs = std::move(*kept)};
}

void storeAccount(const Account& account) {
    std::string suffix = model().gameServer == 1 ? "Debug" : "";
    const std::string problem = writeAccount(account, suffix);
    // Success also drops an account held from before, which the retry timer would otherwise write
    // over this one.
    if (problem.empty()) return UnsavedAccount::getInstance().forget();
    UnsavedAccount::getInstance().keep(account, std::move(suffix), problem);
}

}  // namespace cardhall
