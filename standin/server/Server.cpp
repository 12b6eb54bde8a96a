/*
 * Runs the server on a thread of its own, with its state in Parts. The listener passes each HTTP
 * request to that thread, where Rehearsal serves it and may call back into respond() to perform
 * the action. Actions run as steps: step() wraps a task in a database transaction, and once that
 * has ended it settles the undo list, tells the network and sends the waiting answers. The public
 * members that touch live state post a function to the same thread and wait for it. Start-up runs
 * on the constructing thread, before the server's own exists.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include <future>
#include <thread>

#include "server/base/Crypto.h"
#include "server/net/HttpListener.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

// Counts only for the first start on a data directory: the key stored then is kept, whatever the
// length here becomes.
constexpr int kSigningKeyLength = 18;
/// No secret: it only keeps the frames from reading as text.
constexpr int kScrambleByte = 0x5a;
constexpr std::size_t kFaultsKept = 100;
constexpr const char* kApiName = "api";

/// The database holds the signing key, so its folder is closed to others even where the data directory is
/// not.
fs::path databaseFile(const fs::path& dataDirectory) {
    // create_directories() is true only when it made something, so a data directory that was
    // already there keeps its permissions.
    if (fs::create_directories(dataDirectory)) fs::permissions(dataDirectory, fs::perms::owner_all);
    const fs::path folder = dataDirectory / "store";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder / "server.db";
}

// The insert takes effect only while no key is stored. Later starts draw a token too, but it
// yields to the old row, so the select finds a row either way.
std::string signingKeyOf(Database& db) {
    db.script("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT)");
    db.execute("INSERT OR IGNORE INTO secrets VALUES ('signing_key', ?)", randomToken(kSigningKeyLength));
    return db.first("SELECT value FROM secrets WHERE name = 'signing_key'").value().front().asText();
}

}  // namespace

struct Server::Parts {
    /// The way back of one request. An answer goes out once the step that gave it has been committed, and a
    /// failure in its place when that step is undone; also when the request is let go without an answer.
    class Answering {
    public:
        Answering(Parts& parts, Deliver deliver) : parts_(parts), deliver_(std::move(deliver)) {}
        ~Answering() {
            if (!answered_) deliver_({kHttpServerError});
        }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

        static void give(const std::shared_ptr<Answering>& self, const HttpResponse& response) {
            // Only the first answer counts; a later one is dropped.
            if (std::exchange(self->answered_, true)) return;
            // The step running now decides, which need not be the one that took the request: if a
            // later step answers and is undone, the client gets kHttpServerError. Capturing self
            // keeps this object alive until then.
            self->parts_.afterStep.emplace_back([self, response](bool committed) {
                self->deliver_(committed ? response : HttpResponse{kHttpServerError});
            });
        }

    private:
        Parts& parts_;
        Deliver deliver_;
        bool answered_ = false;
    };

    explicit Parts(const Options& options)
        : db(databaseFile(options.dataDirectory), options.durable),
          beforeCommit(options.beforeCommit),
          network(kScrambleByte, options.loginDeadline, stepRunner()),
          rehearsal([this](const HttpRequest& request, const Deliver& deliver) { respond(request, deliver); },
                    options.recordRequests),
          http(std::in_place, [this](HttpRequest request, Deliver deliver) {
              handOver(std::move(request), std::move(deliver));
          }) {
        // Key, ports and what the features set up are committed together, so a start that throws
        // on the way never reaches the commit.
        Transaction startUp(db);
        signingKey = signingKeyOf(db);
        // The signing key must be read before the context is made with it, and openPorts() needs
        // the context, where it writes the origin and announces the ports.
        context.emplace(options, db, signingKey, stepRunner(),
                        [this](Task task) { network.post([this, task = std::move(task)] { step(task); }); });
        openPorts(options);
        installFeatures(*context);
        startUp.commit();

        // Started only after the commit, so nothing above shares the database with another thread.
        // With a manual clock the network gets no clock to run, and time moves through advance().
        thread =
            std::thread([this] { network.run(context->options.manualClock ? nullptr : &context->clock); });
        http->start();
    }

    // The order matters: the listener goes while the network can still take what its callback
    // posts, and the thread is joined before the members it uses are destroyed.
    ~Parts() {
        network.post([this] { rehearsal.releaseAll(); });
        http.reset();
        network.stop();
        thread.join();
    }

    /// Clients keep the addresses of their first login, so a restart must find the same ports.
    void openPorts(const Options& options) {
        db.script("CREATE TABLE IF NOT EXISTS ports (name TEXT PRIMARY KEY, port INTEGER)");
        for (const Row& row : db.query("SELECT name, port FROM ports"))
            ports[row[0].asText()] = row[1].asInt();
        const auto taken = [](const std::string& name, int port) {
            return std::runtime_error(
                fmt::format("port {} of the {} server is taken, and its clients know no other", port, name));
        };

        // 0 when no port is remembered, which makes the bind below ask for any free one. With
        // 40001 remembered but taken, keepPorts decides: without it a fresh port is bound, with it
        // the start fails. A port named in the options is never replaced by another.
        const int lastApi = ports[kApiName];
        int api = http->bind(options.port != 0 ? options.port : lastApi);
        if (api == 0 && options.port == 0 && !options.keepPorts) api = http->bind(0);
        if (api == 0 && options.port != 0)
            throw std::runtime_error(fmt::format("cannot listen on port {}", options.port));
        if (api == 0) throw taken(kApiName, lastApi);
        ports[kApiName] = api;
        context->origin = fmt::format("http://{}:{}", kLoopback, api);

        for (auto& [name, service] : context->services) {
            const int port = network.listen(name, service, ports[name], !options.keepPorts);
            // ports[name] is overwritten only after this check, so the message names the
            // remembered port.
            if (port == 0) throw taken(name, ports[name]);
            ports[name] = port;
            context->announce(name, port);
        }
        for (const auto& [name, port] : ports) db.execute("REPLACE INTO ports VALUES (?, ?)", name, port);
    }

    // Handed out while Parts is still being built. The lambda only captures this, but step() uses
    // the context, so it must not be called before that exists.
    StepRunner stepRunner() {
        return [this](const Task& task) { step(task); };
    }

    // Runs the task as one unit and tells whether it was committed. A std::exception does not
    // leave here: it is printed, and then goes to storageFailed if it came from storage, or else
    // to faults while there is room.
    bool step(const Task& task) {
        bool committed = false;
        network.beginStep();
        try {
            Transaction transaction(db);
            task();
            // Inside the try, so a hook that throws undoes the step just as a failing task does.
            if (beforeCommit) beforeCommit();
            transaction.commit();
            committed = true;
        } catch (const StorageError& error) {  // no fault of the server's, but its disk's
            fmt::print(stderr, "stand-in server: {}\n", error.what());
            if (context->options.storageFailed) context->options.storageFailed(error);
        } catch (const std::exception& error) {
            fmt::print(stderr, "stand-in server: {}\n", error.what());
            if (faults.size() < kFaultsKept) faults.emplace_back(error.what());
        }
        // Memory is settled before anything goes out, so that callbacks below already see the
        // state that matches the database.
        context->undo.end(committed);
        network.endStep(committed);
        // The list is emptied before the callbacks run, so one that adds to it does not change the
        // vector being walked.
        for (const auto& then : std::exchange(afterStep, {})) then(committed);
        return committed;
    }

    /// From the listener's thread to the server's.
    void handOver(HttpRequest request, Deliver deliver) {
        // Not wrapped in step() here, since respond() opens the step itself.
        network.post([this, request = std::move(request), deliver = std::move(deliver)] {
            rehearsal.serve(request, deliver);
        });
    }

    void respond(const HttpRequest& request, const Deliver& deliver) {
        // This reference lasts until the step is over, so a callback that the API drops cannot
        // bring on the failure answer in mid-step.
        const auto answering = std::make_shared<Answering>(*this, deliver);
        step([&] {
            context->api.serve(
                request, [answering](const HttpResponse& response) { Answering::give(answering, response); });
        });
    }

    // Members are built in this order and destroyed in reverse: the database outlives what works
    // on it, and the network outlives the listener.
    Database db;
    std::string signingKey;
    std::map<std::string, int> ports;
    std::vector<std::string> faults;
    /// What waits for the end of the running step.
    std::vector<std::function<void(bool committed)>> afterStep;
    std::function<void()> beforeCommit;
    Network network;
    std::optional<Context> context;
    Rehearsal rehearsal;
    std::optional<HttpListener> http;
    std::thread thread;
};

Server::Server(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

std::string Server::clientConfig() const {
    const std::string& origin = parts_->context->origin;
    const std::string api = fmt::format("{}{}?", origin, Api::kPath);
    return styledJson(object({{"api_url", api},
                              {"image_url", origin},
                              {"test_api_url", api},
                              {"test_image_url", origin},
                              {"signing_key", parts_->signingKey},
                              {"scramble_byte", kScrambleByte}}));
}

int Server::port() const {
    return portOf(kApiName);
}

// Reads on the caller's thread without posting, as ports is filled only during construction.
// Throws std::out_of_range for an unknown name.
int Server::portOf(const std::string& service) const {
    return parts_->ports.at(service);
}

// Waits for the function, which is why it may capture by reference, and why a call from the
// server's own thread would wait forever. The function runs outside step(), and what it throws
// reaches the caller through the future instead of faults. The shared_ptr makes the closure
// copyable, which a packaged_task is not.
void Server::execute(const std::function<void(Context&)>& function) {
    const auto task = std::make_shared<std::packaged_task<void()>>([&] { function(*parts_->context); });
    std::future<void> done = task->get_future();
    parts_->network.post([task] { (*task)(); });
    done.get();
}

void Server::advance(Duration duration) {
    if (!parts_->context->options.manualClock) throw std::logic_error("only a manual clock can be advanced");
    run([&](Context& context) { context.clock.runUntil(context.clock.elapsed() + duration); });
}

std::vector<PeerTraffic> Server::traffic() {
    return run([&](Context&) { return parts_->network.traffic(); });
}

void Server::dropConnections(const std::string& service) {
    run([&](Context&) { parts_->network.dropConnections(service); });
}

std::vector<std::string> Server::faults() {
    return run([&](Context&) { return parts_->faults; });
}

void Server::script(const std::string& action, const Json::Value& answer) {
    script(action, kHttpOk, Api::compressed(answer).body);
}

void Server::script(const std::string& action, int status, std::string body) {
    run([&](Context&) { parts_->rehearsal.script(action, {status, std::move(body)}); });
}

void Server::unscript(const std::string& action) {
    run([&](Context&) { parts_->rehearsal.unscript(action); });
}

void Server::hold(const std::string& action) {
    run([&](Context&) { parts_->rehearsal.hold(action); });
}

void Server::release(const std::string& action) {
    run([&](Context&) { parts_->rehearsal.release(action); });
}

void Server::releaseOldest(const std::string& action) {
    run([&](Context&) { parts_->rehearsal.releaseOldest(action); });
}

int Server::heldAnswers() {
    return run([&](Context&) { return parts_->rehearsal.heldAnswers(); });
}

std::vector<RecordedRequest> Server::requests(const std::string& action) {
    return run([&](Context&) { return parts_->rehearsal.requests(action); });
}

std::size_t Server::countRequests(const std::string& action) {
    return run([&](Context&) { return parts_->rehearsal.countRequests(action); });
}

}  // namespace standin
