/*
 * Creates accounts and lets players in by password or by partner token. Passwords are hashed and
 * compared on the worker, so those actions answer in a later step, and whatever was checked before
 * hashing is checked again after it. Each way into the game ends in enter(), which opens the
 * session and builds the answer. tries_ counts the logins of each sender, to slow down repeated
 * wrong passwords.
 */
#include "server/hall/Logins.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/accounts/Names.h"
#include "server/base/Crypto.h"

namespace standin {
namespace {

constexpr int kWrongPassword = 302;
constexpr const char* kBusy = "服务器繁忙，请稍后再试";
constexpr const char* kTooManyWrong = "密码错误次数太多，请稍后再试";
// Keeps the shift in pauseAfter() within an int, however many mistakes are counted.
constexpr int kMostDoublings = 20;
// In bytes. The client's boxes take ten characters of up to four bytes each.
constexpr std::size_t kShortestUser = 4, kShortestPassword = 6, kLongestCredential = 40;
constexpr int kAutomaticPasswordLength = 16, kTokenLength = 32, kPartnerIdLength = 16;
constexpr const char* kPartnerName = "合作平台玩家";

/// Random, so that an account stored by a client never meets a stranger's on a server that was started
/// afresh.
std::string automaticUser() {
    return "u" + randomToken(9);
}

/// Of the device that sends a request, as its IMEI, IMSI and MAC address together; nothing when it names
/// none.
std::string deviceOf(JsonView params) {
    const std::array identity{params["imei"].asText(), params["imsi"].asText(), params["mac"].asText()};
    if (std::ranges::all_of(identity, &std::string::empty)) return {};
    return digestOf(compactJson(arrayOf(identity)));
}

/// A first mistake may be a slip of the finger, and costs nothing.
Duration pauseAfter(int wrong) {
    if (wrong <= 1) return {};
    // The second mistake costs kFirstPause, the third twice that and the fourth four times, until
    // kLongestPause caps it.
    const Duration pause = Logins::kFirstPause * (1 << std::min(wrong - 2, kMostDoublings));
    return std::min<Duration>(pause, Logins::kLongestPause);
}

}  // namespace

Logins::Logins(Context& context) : context_(context) {
    // A partner's uid stays 0 until its first login. A device may belong to several accounts, so
    // its key is the pair.
    context.db.script(R"(
        CREATE TABLE IF NOT EXISTS passwords (uid INTEGER PRIMARY KEY, hash TEXT);
        CREATE TABLE IF NOT EXISTS partners (id TEXT PRIMARY KEY, token_digest TEXT, uid INTEGER);
        CREATE TABLE IF NOT EXISTS devices (uid INTEGER, digest TEXT, PRIMARY KEY (uid, digest)))");

    Api& api = context.api;
    api.deferredAction(
        "AutoRegister",
        [this](const Call& call, const Api::Reply& reply) { autoRegister(call.params, reply); },
        Access::Signed);
    api.deferredAction(
        "Register", [this](const Call& call, const Api::Reply& reply) { registerNamed(call.params, reply); },
        Access::Signed);
    api.deferredAction(
        "Login", [this](const Call& call, const Api::Reply& reply) { logIn(call.params, reply); },
        Access::Public);
    // Answers at once, since a partner's token is checked by its digest and needs no work from the
    // worker.
    api.action(
        "PartnerLogin", [this](const Call& call) { return partnerLogIn(call.params); }, Access::Public);
    api.deferredAction("CompleteInfo",
                       [this](const Call& call, const Api::Reply& reply) { completeInfo(call, reply); });
    api.route("/partner", [this](const HttpRequest& request) {
        return Api::plain(issuePartnerToken(parseJson(request.body).value_or(Json::Value())));
    });
}

void Logins::autoRegister(JsonView params, const Api::Reply& reply) {
    const std::string password = randomToken(kAutomaticPasswordLength);
    // The device is worked out now, because `params` only looks at a request that may be gone when
    // the callback runs. The password itself goes back in the reply, while only its hash is
    // stored.
    hash(password, reply, [this, password, device = deviceOf(params), reply](const std::string& hash) {
        const int uid = createPlayer(kMale);
        setCredentials(uid, automaticUser(), hash, Account::kAutomatic);
        rememberDevice(uid, device);
        Json::Value data = enter(uid);
        data["password"] = password;
        reply(data);
    });
}

void Logins::registerNamed(JsonView params, const Api::Reply& reply) {
    const std::string user = params["user"].asText(), password = params["password"].asText();
    const int sex = params["sex"].asInt() == kMale ? kMale : kFemale;
    // Checked before hashing, so that a name that cannot be used costs the worker nothing.
    if (const char* objection = objectionTo(user, password, 0)) return reply(refuse(objection));
    hash(password, reply,
         [this, user, password, sex, device = deviceOf(params), reply](const std::string& hash) {
             // Another may have taken the name meanwhile.
             if (const char* objection = objectionTo(user, password, 0)) return reply(refuse(objection));
             // The player is created only after the second check, so a refusal leaves no account
             // behind.
             const int uid = createPlayer(sex);
             setCredentials(uid, user, hash, Account::kCompleted);
             rememberDevice(uid, device);
             reply(enter(uid));
         });
}

void Logins::logIn(JsonView params, const Api::Reply& reply) {
    const int uid = uidOf(params["user"].asText());
    const auto stored = context_.db.first("SELECT hash FROM passwords WHERE uid = ?", uid);
    if (!stored) return reply(refuse(ret::kUnknownAccount, "账户不存在"));
    const std::string device = deviceOf(params);
    const bool known = !device.empty() &&
                       context_.db.first("SELECT 1 FROM devices WHERE uid = ? AND digest = ?", uid, device);
    // Mistakes are counted by account and known device. All devices not yet proved for an account
    // share one count under the empty text, so wrong passwords from them do not delay a device
    // that the account has used before.
    const Sender sender{uid, known ? device : std::string()};
    Tries& tries = tries_[sender];
    if (tries.open >= kMostOpenLogins) return reply(refuse(kWrongPassword, kTooManyWrong));
    // A login stays open until it is answered, including any pause for a wrong password, so
    // waiting answers count towards kMostOpenLogins too.
    ++tries.open;

    const std::string hash = stored->front().asText();
    // The work gets copies of the hash and the password, and so touches neither the database nor
    // this object on the worker's thread. The lane is the sender's own, so one sender's logins
    // queue behind each other and not in front of everyone else's.
    context_.worker.give(
        fmt::format("login {} {}", uid, sender.second),
        [hash, password = params["password"].asText()] { return passwordMatches(hash, password); },
        [this, sender, device, reply](bool matches) {
            // The entry still exists: this login is open, and closeLogin() erases an entry only
            // when none is.
            Tries& tries = tries_[sender];
            if (matches) {
                // Cleared before closeLogin(), which drops the entry only if no mistakes are left
                // in it.
                tries.wrong = 0;
                closeLogin(sender);
                rememberDevice(sender.first, device);
                return reply(enter(sender.first));
            }
            // The first mistake is answered at once. A later one holds its reply back, and the
            // login is closed only when the reply goes out.
            answerLater(pauseAfter(++tries.wrong), refuse(kWrongPassword, "账户或密码错误"),
                        [this, sender, reply](const Answer& answer) {
                            closeLogin(sender);
                            reply(answer);
                        });
        });
}

void Logins::completeInfo(const Call& call, const Api::Reply& reply) {
    const int uid = call.account.uid;
    const std::string user = call.params["user"].asText(), password = call.params["password"].asText();
    if (const char* objection = objectionToCompleting(uid, user, password)) return reply(refuse(objection));
    hash(password, reply, [this, uid, user, password, reply](const std::string& hash) {
        // Another call may have got here first.
        if (const char* objection = objectionToCompleting(uid, user, password))
            return reply(refuse(objection));
        // This also ends the automatic status, so a second call for the same account is refused by
        // objectionToCompleting().
        setCredentials(uid, user, hash, Account::kCompleted);
        context_.events.publish(DeedDone{uid, Deed::CompletedAccount});
        reply(object({{"user", user}, {"password", password}}));
    });
}

Json::Value Logins::issuePartnerToken(JsonView request) {
    const std::string device = request["device"].asText();
    if (device.empty()) return object({{"ret", ret::kRefused}, {"desc", "缺少设备标识"}});
    // The id is derived from the device and stays the same for it, while the token is new each
    // time.
    const std::string id = digestOf(device).substr(0, kPartnerIdLength), token = randomToken(kTokenLength);
    // On conflict only the digest changes: the token issued before stops working, but the partner
    // keeps its player.
    context_.db.execute("INSERT INTO partners VALUES (?1, ?2, 0) ON CONFLICT DO UPDATE SET token_digest = ?2",
                        id, digestOf(token));
    return object({{"ret", ret::kOk}, {"id", id}, {"name", kPartnerName}, {"token", token}});
}

Answer Logins::partnerLogIn(JsonView params) {
    const std::string id = params["puid"].asText();
    const auto partner = context_.db.first("SELECT uid FROM partners WHERE id = ? AND token_digest = ?", id,
                                           digestOf(params["ptoken"].asText()));
    if (!partner) return refuse(ret::kNotAuthorised, "合作平台验证失败");
    int uid = partner->front().asInt();
    // The first login with this id creates the player and notes its uid, so that later logins come
    // back to the same one.
    if (uid == 0) {
        uid = createPlayer(kMale);
        context_.db.execute("UPDATE partners SET uid = ? WHERE id = ?", uid, id);
    }
    return enter(uid);
}

int Logins::createPlayer(int sex) {
    const JsonView start = context_.setting("stand_in")["new_player"];
    Wallet wallet;
    // An item that the configuration does not name starts at 0.
    for (std::size_t i = 0; i < kItemKeys.size(); ++i) wallet.counts[i] = start[kItemKeys[i]].asInt();
    Accounts& accounts = context_.accounts;
    // The account comes first and its name second, because the default name is made from the uid.
    const int uid = accounts.create({.signature = start["ps"].asText(), .sex = sex}, wallet);
    // An older server let players take the names of accounts to come.
    std::string name = defaultName(uid);
    // If the default name is taken, "-2" is added to it, then "-3", and so on until one is free.
    for (int other = 2; accounts.isNameTaken(name, uid); ++other)
        name = fmt::format("{}-{}", defaultName(uid), other);
    accounts.update(uid, [&](Account& account) { account.name = name; });
    return uid;
}

// Callers read 0 as no such account.
int Logins::uidOf(const std::string& user) const {
    if (user.empty()) return 0;
    return static_cast<int>(context_.db.number("SELECT uid FROM accounts WHERE user = ?", user));
}

// Returns the text to refuse with, or nullptr if there is no objection. `uid` is the account that
// asks, which may keep its own name; 0 stands for one not created yet.
const char* Logins::objectionTo(const std::string& user, const std::string& password, int uid) const {
    if (user.size() < kShortestUser) return "账户必须大于4个字符";
    if (password.size() < kShortestPassword) return "密码必须大于6个字符";
    if (user.size() > kLongestCredential || password.size() > kLongestCredential) return "账户或密码太长";
    const int owner = uidOf(user);
    return owner != 0 && owner != uid ? "该账户已被使用" : nullptr;
}

const char* Logins::objectionToCompleting(int uid, const std::string& user,
                                          const std::string& password) const {
    // Only an account from autoRegister() that has not been completed yet gets past this.
    if (context_.accounts.get(uid).status != Account::kAutomatic) return "账户已经完善过了";
    return objectionTo(user, password, uid);
}

// `then` runs in a later step on the server thread, or not at all when too many are waiting; in
// that case the refusal has already been sent.
void Logins::hash(std::string password, const Api::Reply& reply,
                  std::function<void(const std::string&)> then) {
    if (waitingToBeMade_ >= kMostWaitingToBeMade) return reply(refuse(kBusy));
    ++waitingToBeMade_;
    // All new credentials share one lane, so a rush of registrations takes a single turn among the
    // lanes of the logins.
    context_.worker.give(
        "new credentials",
        [password = std::move(password), cheap = context_.options.cheapPasswordHashing] {
            return hashPassword(password, cheap);
        },
        [this, then = std::move(then)](const std::string& hash) {
            --waitingToBeMade_;
            then(hash);
        });
}

void Logins::answerLater(Duration delay, Answer answer, const Api::Reply& reply) {
    if (delay == Duration::zero()) return reply(std::move(answer));
    // Each late answer has a timer of its own, found again through the captured iterator. Adding
    // or erasing other answers must therefore leave that iterator valid.
    const auto timer = lateAnswers_.emplace(lateAnswers_.end(), context_.clock);
    timer->after(delay, [this, timer, answer = std::move(answer), reply] {
        // The reply goes first, since the erase removes the timer whose callback this is.
        reply(answer);
        lateAnswers_.erase(timer);
    });
}

// The sender must have an open login, as the entry is used without a check. An entry with mistakes
// stays after its last login closes, so that the next wrong password continues the count.
void Logins::closeLogin(const Sender& sender) {
    const auto tries = tries_.find(sender);
    if (--tries->second.open == 0 && tries->second.wrong == 0) tries_.erase(tries);
}

void Logins::rememberDevice(int uid, const std::string& device) {
    if (device.empty()) return;
    // Replaced, so that the rows of an account come in the order in which its devices were last proved.
    context_.db.execute("REPLACE INTO devices (uid, digest) VALUES (?, ?)", uid, device);
    // Keeps the devices proved last. With a limit of 3, proving A, B, C and then A again leaves
    // the order B, C, A, so a new D pushes out B.
    context_.db.execute(
        "DELETE FROM devices WHERE uid = ?1 AND rowid NOT IN "
        "(SELECT rowid FROM devices WHERE uid = ?1 ORDER BY rowid DESC LIMIT ?2)",
        uid, kMostDevices);
}

void Logins::setCredentials(int uid, const std::string& user, const std::string& hash, int status) {
    // Replaces the hash if the account has one already, as when an automatic account is completed.
    context_.db.execute("REPLACE INTO passwords VALUES (?, ?)", uid, hash);
    context_.accounts.update(uid, [&](Account& account) {
        account.user = user;
        account.status = status;
    });
}

Json::Value Logins::enter(int uid) {
    context_.accounts.update(uid, [today = context_.clock.today()](Account& account) {
        // A second login on the same day changes nothing. Logins on days 10 and 11 count 1 and 2;
        // after a gap, day 13 starts again at 1.
        if (account.lastLoginDay == today) return;
        account.loginDays = account.lastLoginDay == today - 1 ? account.loginDays + 1 : 1;
        account.lastLoginDay = today;
    });

    // Read after the update, so that the answer carries the new count of days.
    const Account account = context_.accounts.get(uid);
    Json::Value data = object({{"user", account.user},
                               {"status", account.status},
                               {"skey", context_.sessions.open(uid)},
                               {"contact", ""},
                               {"login_days", account.loginDays},
                               {"mfirst", account.payTotal > 0 ? 1 : 0}});
    context_.accounts.writeProfile(uid, data);
    context_.accounts.writeWallet(uid, data);
    // Extensions come last and find the profile and wallet already written into the data.
    context_.api.applyExtensions(Api::kAnyLogin, {account}, data);
    return data;
}

}  // namespace standin
