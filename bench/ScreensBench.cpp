/// The real screens: what a frame costs, how soon a screen opens, memory, and the time from launch to lobby.

#include <GLES2/gl2.h>
#include <unistd.h>

#include <fstream>

#include "FrameCost.h"
#include "banker/BankerLayer.h"
#include "engine/base/Handle.h"
#include "lobby/Lobby.h"
#include "lobby/PreRoom.h"
#include "lobby/venues/VenueChooser.h"
#include "support/GameTest.h"

namespace bench {
namespace {

using namespace support;
using Tag = Lobby::Tag;

constexpr int kFrames = 300;
constexpr int kSceneChanges = 1000;

struct Destination {
    const char* name;
    void (*open)(Lobby&);
};

// The button is a template parameter so that each instance is a plain function, which fits the
// pointer in `Destination`.
template <Tag Button>
void press(Lobby& lobby) {
    lobby.kxCallback(static_cast<int>(Button));
}

// The names become the counters of openingScreens(), and memory() walks the same table in a
// circle.
const Destination kDestinations[] = {
    {"lobby", [](Lobby&) { director().show<Lobby>(); }},
    {"wanren", [](Lobby&) { Wanren::scene(); }},
    {"wheel", [](Lobby&) { enterPrizeWheel(); }},
    {"slot", [](Lobby&) { enterSlotMachine(); }},
    {"profile", press<Tag::Profile>},
    {"shop", press<Tag::Shop>},
    {"mail", press<Tag::Mail>},
    {"tasks", press<Tag::Tasks>},
    {"ranks", press<Tag::Ranks>},
    {"help", press<Tag::Help>},
    {"safebox", press<Tag::SafeBox>},
    {"market", press<Tag::Market>},
    {"friends", press<Tag::Friends>},
    {"redpackets", press<Tag::RedPackets>},
    {"luckybags", press<Tag::LuckyBags>},
    {"quickbuy", press<Tag::AddGold>},
};

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMegabytes() {
    double pages = 0;
    // The second number in the file is the count of resident pages; reading twice into `pages`
    // drops the first. With pages of 4096 bytes, 25600 of them make 100 megabytes.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A signed-in game, outside any test.
struct Player : GameTest {
    Player() { signIn(); }
    // No test runner drives this object, so it calls TearDown() itself, and the empty TestBody()
    // is there only to make the class concrete.
    ~Player() override { TearDown(); }
    void TestBody() override {}

    void draw() {
        surface().drawScene();
        glFinish();
    }

    /// The dearest of the first frames after the tap, which build the screen and fill it with its answer.
    double open(const Destination& destination) {
        // Every opening starts from a fresh lobby that has already been drawn, so the cost of the
        // lobby itself stays out of the times.
        director().show<Lobby>();
        step();
        draw();
        double dearest = 0;
        for (int frame = 0; frame < 4; ++frame) {
            dearest = std::max(dearest, millisecondsOf([&] {
                                   // The tap is timed as part of the first frame. settle() runs
                                   // between the frames, outside the timing.
                                   if (frame == 0) destination.open(*find<Lobby>());
                                   director().advance(kFrameInterval);
                                   draw();
                               }));
            settle();
        }
        return dearest;
    }

    // Each step waits for the picture that the next one needs. It returns once the call button's
    // picture is there, so what follows is measured with a hand under way.
    void joinAHand() {
        model().venueIndex = 0;
        director().show<PreRoom>();
        waitForPicture("room-ready01.png");
        press("room-ready01.png");
        waitForPicture("room-call01.png");
    }
};

void lobbyFrame(benchmark::State& state) {
    Player player;
    player.wait(7);
    measureFrames(state, player);
}

void cardTableFrame(benchmark::State& state) {
    Player player;
    player.joinAHand();
    measureFrames(state, player);
}

/// Milliseconds for each screen, the median of five openings after one that has loaded its sheets.
void openingScreens(benchmark::State& state) {
    Player player;
    for ([[maybe_unused]] auto iteration : state) {
        for (const Destination& destination : kDestinations) {
            player.open(destination);
            std::array<double, 5> times{};
            for (double& time : times) time = player.open(destination);
            std::ranges::sort(times);
            // The middle one of five sorted times, so one or two slow openings do not move the
            // result.
            state.counters[destination.name] = times[2];
        }
    }
}

/// Megabytes. It must run in a process of its own, and includes the built-in server.
void memory(benchmark::State& state) {
    {
        // Measured first, and in a block of its own, so that this stage is gone before `Player`
        // sets up another. Memory that a process has once used may not go back to the system, so a
        // later reading could be too high.
        Stage bare;
        bare.pixels();
        state.counters["bare_window"] = residentMegabytes();
    }
    Player player;
    for ([[maybe_unused]] auto iteration : state) {
        player.joinAHand();
        player.draw();
        // Steps by two because open() shows the lobby and then the destination. At 200 changes the
        // index is 100 % 16 = 4, the profile.
        for (int changes = 0; changes < kSceneChanges; changes += 2) {
            player.open(kDestinations[changes / 2 % std::size(kDestinations)]);
            // The loop meets even numbers only, so this mark must be even to be reached at all.
            if (changes == kSceneChanges / 5) state.counters["after_200_changes"] = residentMegabytes();
        }
        state.counters["after_1000_changes"] = residentMegabytes();
    }
}

/// The real program's first start, less the second before it looks at the update check and the 18 frames of
/// its progress line.
void launchToLobby(benchmark::State& state) {
    // 1000 + 600 = 1600 ms.
    constexpr double kFixedWaits = 1000 + 18 * 1000.0 / 30;
    // The game is expected in the same folder as this benchmark's own executable.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall");
    for ([[maybe_unused]] auto iteration : state) {
        const TempDir data;
        // The program does not end by itself once the lobby is up, so `timeout` stops it after 4
        // seconds. That also ends the reading below if the awaited line never comes; the result is
        // then about 4000 - 1600 = 2400 ms.
        const std::string command =
            fmt::format("CARDHALL_LOG=info SDL_VIDEODRIVER=offscreen timeout 4 '{}' --data '{}' 2>&1",
                        program.string(), data.path().string());
        // Declared after `data` and so closed before it: pclose waits for the program to end, and
        // only then is its folder removed. That wait is not part of the time.
        Handle<std::FILE, pclose> log;
        const double whole = millisecondsOf([&] {
            log.reset(popen(command.c_str(), "r"));
            std::array<char, 512> line{};
            while (std::fgets(line.data(), line.size(), log.get()) &&
                   !std::strstr(line.data(), "Lobby: entered"))
                continue;
        });
        state.counters["beyond_fixed_waits_ms"] = whole - kFixedWaits;
    }
}

BENCHMARK(lobbyFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(cardTableFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(openingScreens)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(launchToLobby)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
