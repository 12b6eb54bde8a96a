/// cardhall-drive: the game without a window, played by commands on standard input. See docs/testing.md.

#include <iostream>
#include <sstream>

#include "core/Config.h"
#include "core/JsonView.h"
#include "core/MiscValue.h"
#include "engine/base/Random.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Setup.h"
#include "support/Game.h"

using namespace cardhall;

namespace {

/// The desktop's host, which notes its toasts and starts no other program.
class DrivenHost : public DesktopHost {
public:
    explicit DrivenHost(const std::filesystem::path& folder)
        : DesktopHost(folder, [](const std::string&) {}) {}

    void showToast(std::string_view text, int duration) override {
        toasts.append(std::string(text));
        DesktopHost::showToast(text, duration);
    }
    void openURL(std::string_view) override {}
    // Answers at once as if the player had closed the dialog, since no command could do so.
    void showAvatarDialog(int) override { miscValue().avatar = MiscValue::kAvatarCancelled; }

    // Grows for the whole run, so each tree lists the toasts from the start and not just the new
    // ones.
    Json::Value toasts{Json::arrayValue};
};

// Reads one command line from left to right; each call takes up where the last one stopped.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next() {
        T value;
        if (!(words_ >> value)) throw std::runtime_error("an argument is missing or malformed");
        return value;
    }
    // Braces evaluate their parts in order, so x is read before y.
    Point point() { return {next<float>(), next<float>()}; }
    // Takes the remaining line with its inner spaces, for texts and picture names. Unlike next(),
    // it gives an empty text when nothing is left.
    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream words_;
};

// Runs one command to its end. A bad argument or an unknown command throws, and drive() adds the
// line to the message.
void perform(support::Game& game, const DrivenHost& host, const std::string& line) {
    Arguments arguments(line);
    const auto command = arguments.next<std::string>();
    if (command == "wait") return game.wait(arguments.next<float>());
    if (command == "tap") return game.tap(arguments.point());
    if (command == "press") return game.press(arguments.rest());
    if (command == "type") return game.type(arguments.rest());
    if (command == "enter") return game.enter();
    if (command == "back") return game.back();
    if (command == "background") return game.background(arguments.next<float>());
    if (command == "shot") return game.shot(std::filesystem::absolute(arguments.rest()));
    if (command == "drag") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const Point from = arguments.point();
        return game.drag(from, arguments.point());
    }
    if (command != "tree") throw std::runtime_error("no such command");
    // Flushed, so that a program reading through a pipe has the answer before it sends the next
    // command.
    std::cout << toCompactJson(standin::object({{"toasts", host.toasts}, {"scene", game.tree()}}))
              << std::flush;
}

void drive(const Options& options) {
    // Declared before the game, so the folder is destroyed after it and outlives its files' user.
    DataFolder data;
    support::Game game(options.window);
    seedRandom(options.seed);
    std::string problem = applyOptions(options, data);
    // A server of its own is started only when the options leave api_url empty; its settings are
    // then merged before the application launches.
    if (problem.empty() && config().api_url.empty()) {
        game.startServer(data.path() / "server", options.seed);
        problem = config().merge(game.server().clientConfig());
    }
    if (!problem.empty()) throw std::runtime_error(problem);
    const auto& host = installHost<DrivenHost>(data.path());
    game.launchApplication();

    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            perform(game, host, line);
        } catch (const std::exception& error) {
            // The first command that fails ends the run, as later ones would act on an unexpected
            // screen.
            throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(Program::Driver, argc, argv);
    // The parser gives either options or an exit status; with a status there is nothing to play.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    try {
        drive(std::get<Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cardhall-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
