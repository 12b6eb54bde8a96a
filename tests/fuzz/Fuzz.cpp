/// libFuzzer's way in: each input steers the garbling of one message to a game that keeps running, and now
/// and then the monkey's next act. See docs/testing.md.

#include "support/Monkey.h"

namespace {

struct FuzzedGame : support::Monkey {
    FuzzedGame() : Monkey(std::random_device()()) { startGarbling(); }
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static auto& game = *std::make_unique<FuzzedGame>().release();  // libFuzzer exits from under it
    static int inputs = 0;
    game.whims.follow({bytes, size});
    game.sendGarbled();
    if (++inputs % 60 == 0) game.act();
    return 0;
}
