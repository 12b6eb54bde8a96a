/// The game on a PC.

#include <fmt/format.h>

#include <cstdlib>

#include "BuiltInServer.h"
#include "app/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Window.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Setup.h"

using namespace cardhall;

namespace {

/// On the terminal, and in a message box for a player who started the game from the desktop and has none.
int fail(std::string_view problem) {
    fmt::print(stderr, "cardhall: {}\n", problem);
    showErrorBox("Cardhall", fmt::format("The game cannot go on: {}.", problem));
    destroySingletons();
    return EXIT_FAILURE;
}

int play(const Options& options) {
    DataFolder data;
    std::string problem = applyOptions(options, data);
    if (!problem.empty()) return fail(problem);
    auto surface = Surface::open(Surface::Kind::Window, options.window, "Cardhall", problem);
    if (!surface) return fail(problem);
    const auto server = standin::startBuiltInServer(data.path());

    Window window(std::move(surface));
    window.setLeastSize({kShortestWindowSide, kShortestWindowSide});
    window.onMinimized = GameApplication::applicationDidEnterBackground;
    window.onRestored = GameApplication::applicationWillEnterForeground;
    audio().open();
    installHost<DesktopHost>(data.path(), Window::setClipboard);

    GameApplication::applicationDidFinishLaunching(window.surface().pixelSize());
    window.run();

    destroySingletons();  // while the window and the server, which they use, are still there
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(Program::Game, argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    try {
        return play(std::get<Options>(parsed));
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}
