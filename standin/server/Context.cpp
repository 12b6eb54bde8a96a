/*
 * Builds what the features share and takes it down again. The configuration is parsed from text
 * compiled into the program, and its venues decide how many table services join the fixed ones.
 * Members are initialised in the order the class declares them, so config exists before accounts,
 * which refers to it. Once a service has a port, announce() writes its address back into the
 * configuration.
 */
#include "server/Context.h"

#include <algorithm>
#include <thread>

namespace standin {
namespace {

constexpr std::string_view kConfig =
#include "Config.inc"
    ;

constexpr std::array kLinks{"buzz", "caipiao", "wanren", "chat", "longhudou", "yuxiaxie", "hongbao"};
constexpr int kTableLoginAccepted = 4000, kLinkLoginAccepted = 4001;
/// A hash takes a core and 64 MB for a tenth of a second: half the cores, leaving the rest to the games and
/// to the clients on the same machine.
constexpr unsigned kFewestHashingThreads = 2, kMostHashingThreads = 8;

int hashingThreads() {
    // 12 hardware threads give 6, and 32 give 8. An unknown count is reported as 0 and gives 2.
    return static_cast<int>(
        std::clamp(std::thread::hardware_concurrency() / 2, kFewestHashingThreads, kMostHashingThreads));
}

Json::Value builtInConfig() {
    std::optional<Json::Value> config = parseJson(kConfig);
    if (!config) throw std::logic_error("config.json is not valid JSON");
    return std::move(*config);
}

}  // namespace

Context::Context(const Options& options, Database& db, std::string signingKey, StepRunner step,
                 StepPoster post)
    : options(options),
      config(builtInConfig()),
      db(db),
      clock(options.manualClock, options.startTime, std::move(step)),
      random(options.seed.value_or(std::random_device()())),
      api(accounts, sessions, std::move(signingKey)),
      worker(std::move(post), hashingThreads()) {
    for (const char* name : kLinks) services.try_emplace(name, sessions, kLinkLoginAccepted);
    for (int level = 0; level < setting("venues").size(); ++level) {
        services.try_emplace(tableServiceName(level), sessions, kTableLoginAccepted);
    }
    events.on<Sessions::TakenOver>([this](const Sessions::TakenOver& event) {
        for (auto& [name, service] : services) service.logOut(event.uid);
    });
}

// Removes features from the last installed to the first, an order that the vector's own destructor
// does not promise.
Context::~Context() {
    while (!features_.empty()) features_.pop_back();
}

void Context::announce(const std::string& name, int port) {
    // "table2" fills the entry at index 2 of venues; a name that matches no venue, such as "chat",
    // becomes chat_ip and chat_port.
    for (int level = 0; level < setting("venues").size(); ++level) {
        if (name != tableServiceName(level)) continue;
        config["venues"][level]["ip"] = kLoopback;
        config["venues"][level]["port"] = port;
        return;
    }
    config[name + "_ip"] = kLoopback;
    config[name + "_port"] = port;
}

}  // namespace standin
