/// cardhall-server: the stand-in server alone, for several clients on one machine.

#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>

#include "server/Server.h"

namespace {

void replaceFile(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path draft = file.string() + ".new";
    if (!(std::ofstream(draft) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

void serveUntilInterrupted(const standin::Options& options) {
    // Blocked before any thread starts, so that they all leave the signals to sigwait.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    umask(S_IRWXG | S_IRWXO);  // client.json holds the signing key

    const standin::Server server(options);
    const std::filesystem::path config = options.dataDirectory / "client.json";
    replaceFile(config, server.clientConfig());
    fmt::print("Listening on port {}. Play with: cardhall --config {}\n", server.port(), config.string());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    standin::Options options{.keepPorts = true};
    CLI::App app("Cardhall's stand-in server, on loopback");
    app.add_option("--data", options.dataDirectory, "Folder for the accounts and client.json")->required();
    app.add_option("--port", options.port, "Port of the HTTP API")->check(CLI::Range(1, 65'535));
    app.add_option("--crowd", options.crowd, "Players counted online beside the bots and the clients")
        ->check(CLI::Range(0, 1'000'000'000));
    try {
        app.parse(argc, argv);
        serveUntilInterrupted(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardhall-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
