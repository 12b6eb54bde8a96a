/// All that the server offers a feature. It is used on the server thread only, so nothing needs a lock.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/Events.h"
#include "server/Options.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Bots.h"
#include "server/accounts/Sessions.h"
#include "server/accounts/Wallets.h"
#include "server/base/Clock.h"
#include "server/base/Database.h"
#include "server/base/EventBus.h"
#include "server/base/Json.h"
#include "server/base/Random.h"
#include "server/base/Undo.h"
#include "server/base/Worker.h"
#include "server/cards/Cards.h"
#include "server/net/Api.h"
#include "server/net/Service.h"

namespace standin {

/// A part of the server. Its constructor takes the Context and registers what it offers; see README.md.
class Feature {
public:
    Feature() = default;
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
};

class Context {
public:
    Context(const Options& options, Database& db, std::string signingKey, StepRunner step, StepPoster post);
    ~Context();

    /// A value of config.json. Read it when it is needed, since tests change the configuration.
    JsonView setting(std::string_view key) const { return JsonView(config)[key]; }

    /// "buzz", "caipiao", "wanren", "chat", "longhudou", "yuxiaxie", "hongbao", or a tableServiceName().
    Service& service(const std::string& name) { return services.at(name); }
    /// The card-table server of an index in "venues": "table0" to "table4".
    static std::string tableServiceName(int level) { return "table" + std::to_string(level); }
    /// Puts the service's address where the client looks for it in the configuration.
    void announce(const std::string& name, int port);

    template <class T>
    void install() {
        features_.push_back(std::make_unique<T>(*this));
    }
    /// For tests; features talk through `events`.
    template <class T>
    T& feature() {
        for (const auto& feature : features_) {
            if (auto* found = dynamic_cast<T*>(feature.get())) return *found;
        }
        throw std::logic_error("that feature is not installed");
    }

    const Options options;
    /// What GameConf answers, and under "stand_in" the settings that stay on the server.
    Json::Value config;
    /// "http://127.0.0.1:PORT"
    std::string origin;
    Database& db;
    Clock clock;
    /// For what a feature holds in memory, which an undone step must not leave changed.
    Undo undo;
    Random random;
    Dealer dealer{random};
    EventBus events;
    Wallets wallets{db};
    Accounts accounts{db, wallets, config};
    Sessions sessions{db, clock, events};
    Bots bots{accounts, wallets, random};
    Api api;
    std::map<std::string, Service> services;
    /// For work that would hold every game while it ran, such as hashing passwords, on several threads.
    Worker worker;

private:
    std::vector<std::unique_ptr<Feature>> features_;
};

/// The list of features, in Features.cpp.
void installFeatures(Context& context);

}  // namespace standin
