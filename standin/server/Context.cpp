#include "server/Context.h"

namespace standin {
namespace {

constexpr std::string_view kConfig =
#include "Config.inc"
    ;

constexpr std::array kLinks{"buzz", "caipiao", "wanren", "chat", "longhudou", "yuxiaxie", "hongbao"};
constexpr int kTableLoginAccepted = 4000, kLinkLoginAccepted = 4001;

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
      worker(std::move(post)) {
    for (const char* name : kLinks) services.try_emplace(name, sessions, kLinkLoginAccepted);
    for (int level = 0; level < setting("venues").size(); ++level) {
        services.try_emplace(tableServiceName(level), sessions, kTableLoginAccepted);
    }
    events.on<Sessions::TakenOver>([this](const Sessions::TakenOver& event) {
        for (auto& [name, service] : services) service.logOut(event.uid);
    });
}

Context::~Context() {
    while (!features_.empty()) features_.pop_back();
}

void Context::announce(const std::string& name, int port) {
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
