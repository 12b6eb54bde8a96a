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
    showErrorBox("游戏无法启动", problem);
    destroySingletons();
    return EXIT_FAILURE;
}

/// In the player's words: the server's own are for whoever runs one alone.
std::unique_ptr<standin::Server> startServer(const std::filesystem::path& data) {
    try {
        return standin::startBuiltInServer(data);
    } catch (const standin::StorageError& error) {
        const std::string folder = (data / "server").string();
        switch (error.kind()) {
        case standin::StorageError::Kind::Full:
            throw std::runtime_error(fmt::format(
                "存储空间已满，游戏无法在 {} 保存进度。请清理出一些存储空间，然后重新启动游戏。", folder));
        case standin::StorageError::Kind::Damaged:
            throw std::runtime_error(fmt::format(
                "游戏的进度文件夹 {} 已损坏，游戏没有改动它。请放回它的备份，然后重新启动游戏。", folder));
        case standin::StorageError::Kind::Unusable: break;
        }
        throw std::runtime_error(
            fmt::format("游戏无法读写进度文件夹 {}。请检查它和它所在的存储设备，然后重新启动游戏。", folder));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("游戏内置的服务器无法启动（{}）。请重新启动游戏。", error.what()));
    }
}

int play(const Options& options) {
    DataFolder data;
    std::string problem = applyOptions(options, data);
    if (!problem.empty()) return fail(problem);
    auto surface = Surface::open(Surface::Kind::Window, options.window, "Cardhall", problem);
    if (!surface) return fail(fmt::format("无法打开游戏窗口（{}）。", problem));
    const auto server = startServer(data.path());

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
