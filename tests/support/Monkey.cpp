/*
 * Plays at random: act() draws a number, chooses a tap, a drag, typing, the back key or an absence
 * by it, and then waits. The player's choices come from `whims`, so a seed and the bytes given to
 * it fix them. returnToLobby() tries random exits until the lobby is free of pop-ups. Once
 * garbling is on, listen() stores what the servers say and installs the hook that spoils API
 * answers, and sendGarbled() sends spoiled copies of the stored messages. start() sets both up
 * again for each new game.
 */
#include "support/Monkey.h"

#include <fmt/ranges.h>

#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Slider.h"
#include "lobby/Lobby.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/SpecButton.h"

namespace support {
namespace {

constexpr const char* kTexts[] = {"",   "1",      "20",    "500",        "10001",  "20000",        "429497",
                                  "-1", "100001", "你好😀", "4294967306", "%s%n{}", "a&b=c #'\"\\", "abcdef"};
constexpr int kNumbers[] = {0, 1, 2, 3, 4, 5, 9, 16, 100, 0x3e, 0xff, 100001, -1, -7, INT_MAX, INT_MIN};
// Repeats are weights: three of the eight entries are 0.4, so that wait comes up in three draws of
// eight.
constexpr float kWaits[] = {0, 0, 0.1f, 0.1f, 0.4f, 0.4f, 0.4f, 1.5f};
constexpr float kAbsences[] = {1, 5, 12, 12, 40, 310};

// The table is left out, as the name of its service depends on the venue. A message remembered
// from another connection without an entry makes at() throw in sendGarbled().
const std::map<Connection, std::string> kServices{
    {Connection::Broadcast, "buzz"},    {Connection::Caipiao, "caipiao"},  {Connection::Wanren, "wanren"},
    {Connection::FriendChat, "chat"},   {Connection::Longhu, "longhudou"}, {Connection::Yuxiaxie, "yuxiaxie"},
    {Connection::RedPacket, "hongbao"},
};

// Gathers the values at every depth, but not the root. The pointers into a value are lost when it
// is overwritten, so garble() collects anew for each change.
void collectValues(Json::Value& value, std::vector<Json::Value*>& values) {
    for (Json::Value& member : value) {
        values.push_back(&member);
        collectValues(member, values);
    }
}

void garble(Json::Value& message, Whims& whims) {
    for (std::size_t changes = 1 + whims.below(3); changes > 0; --changes) {
        std::vector<Json::Value*> values;
        collectValues(message, values);
        if (values.empty()) return;
        Json::Value& value = *whims.pick(values);
        switch (whims.below(8)) {
        case 0: value = Json::Value(); break;
        case 1: value = whims.pick(kTexts); break;
        // 0xE5 opens a three-byte UTF-8 character, so 600 of them in a row are no valid text.
        case 2: value = whims.below(2) ? Json::Value(1e18) : Json::Value(std::string(600, '\xe5')); break;
        case 3: {
            // A copy, since the value it comes from is replaced. An array turns into 0 to 11
            // copies of its first element, any other value into such copies of itself; elements of
            // 1000 bytes or more are left alone, which limits growth when changes nest.
            const Json::Value element = value.isArray() && !value.empty() ? value[0] : value;
            if (standin::compactJson(element).size() < 1000)
                value = standin::arrayOf(std::vector(whims.below(12), element));
            break;
        }
        // Takes the draws 4 to 7, so half of the changes put in a number.
        default: value = whims.pick(kNumbers);
        }
    }
}

template <class... Kinds>
bool isOneOf(Node* node) {
    return (dynamic_cast<Kinds*>(node) || ...);
}

}  // namespace

std::size_t Whims::below(std::size_t count) {
    // One byte can tell 256 choices apart at most, so a larger count goes to the generator and
    // uses up no byte. A count of zero is not allowed, as it would divide by zero.
    if (bytes_.empty() || count > 256) return random_() % count;
    // follow() stores the bytes in reverse, so taking from the back gives them in their order. A
    // byte of 200 with a count of 150 yields 50.
    const std::size_t byte = bytes_.back();
    bytes_.pop_back();
    return byte % count;
}

Monkey::Monkey(std::uint32_t seed) : whims(seed) {
    start();
}

void Monkey::start() {
    // Signing in and filling the wallet need whole answers. listen() puts the hook back at the
    // end.
    server().run([](standin::Context& context) { context.api.tamper = nullptr; });
    signInOn(1);
    for (const Item item : {Item::Diamonds, Item::Vouchers}) give(item, 5000);
    give(Item::Gold, whims.pick(std::array{3000, 900'000, 900'000, 900'000'000}));
    pay(500);
    if (garbling_) listen();
}

std::vector<Node*> Monkey::controls() const {
    std::vector<Node*> found = findAll<Node>();
    std::erase_if(found, std::not_fn(isOneOf<MenuItem, SpecButton, KXButtonExt, Avatar, EditBox, Slider>));
    return found;
}

Point Monkey::anywhere() {
    return {windowSize().width * whims.below(100) / 100, windowSize().height * whims.below(100) / 100};
}

void Monkey::act() {
    if (director().hasEnded()) start();
    const std::vector<Node*> shown = controls();
    // The bounds below are shares of 200. With controls shown and no text field active, 22 draws
    // are blind taps, 16 are drags, 10 are the back key and 2 are absences.
    const std::size_t whim = whims.below(200);
    if (textInput().isActive() && whim < 180) {
        type(whims.pick(kTexts));
        // Typing runs a frame, which may end the input, and enter() throws when nothing takes the
        // key.
        if (textInput().isActive()) enter();
    } else if (whim < 40 && find<Lobby>()) {
        // Most of the games lie to the right of the window.
        input().wheel(windowCenter(), static_cast<float>(whims.below(41)) - 20);
        const std::vector<SpecButton*> cards = findAll<SpecButton>();
        if (!cards.empty())
            tap(*cards[cards.size() - 1 - whims.below(std::min<std::size_t>(2, cards.size()))]);
    } else if (whim < 150 && !shown.empty()) {
        // The last drawn are those of the topmost pop-up, and the likeliest to answer.
        const std::size_t reach = whim < 70 ? std::min<std::size_t>(12, shown.size()) : shown.size();
        // With 30 controls and a reach of 12, the index lies between 18 and 29.
        tap(*shown[shown.size() - 1 - whims.below(reach)]);
    } else if (whim < 172) {
        tap(anywhere());
    } else if (whim < 188) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is open, and
        // the same whims could give another drag.
        const Point from = anywhere();
        drag(from, anywhere());
    } else if (whim < 198) {
        back();
    } else {
        background(whims.pick(kAbsences));
    }
    wait(whims.pick(kWaits));
}

bool Monkey::isInLobby() const {
    return find<Lobby>() && !find<Popup>();
}

void Monkey::tryAWayOut() {
    std::vector<Node*> exits = controls();
    std::erase_if(exits, [](Node* node) {
        const auto* sprite = dynamic_cast<Sprite*>(node);
        const auto shows = [&](const char* word) {
            return sprite->picture().find(word) != std::string::npos;
        };
        // The test for null comes first, because `shows` reads the sprite.
        return !sprite || !(shows("close") || shows("back") || shows("cancel") || shows("slot-end"));
    });
    const std::size_t whim = whims.below(6);
    // With the lobby present, two times in three only a frame passes here instead of the back key.
    if (whim == 0) return find<Lobby>() && whims.below(3) > 0 ? step() : back();
    if (whim == 1 || exits.empty())
        return tap({whims.below(2) ? 2 : windowSize().width - 2, windowSize().height - 2});
    // One draw takes the exit drawn last, the other three take one at random.
    tap(*(whim == 2 ? exits.back() : whims.pick(exits)));
}

void Monkey::returnToLobby() {
    for (int tries = 0; !isInLobby(); ++tries) {
        // A way out may have ended the game; start() signs in again and so reaches the lobby too.
        if (director().hasEnded()) return start();
        if (tries == 400) {
            shot("stuck.png");
            throw std::runtime_error(
                fmt::format("no way back to the lobby from: {}", fmt::join(texts(), " | ")));
        }
        tryAWayOut();
        wait(0.4f);
    }
}

void Monkey::startGarbling() {
    garbling_ = true;
    listen();
}

void Monkey::listen() {
    for (const Connection id : kConnections) {
        connection(id).observeReceived([this, id](JsonView message) {
            // Garbled copies arrive over the same connections. The mark keeps them out, or the
            // damage would add up from copy to copy.
            if (!message.has("garbled")) heard_[{id, message["cmd"].asInt()}] = message.value();
        });
    }
    // The server's thread has whims of its own.
    const auto tamper = [own = Whims(whims.below(1 << 30))](const std::string& action,
                                                            Json::Value& answer) mutable {
        const bool startsTheGame = action == "Update" || action == "Login" || action == "GameConf";
        if (!startsTheGame && own.below(3) == 0) garble(answer, own);
    };
    server().run([&](standin::Context& context) { context.api.tamper = tamper; });
}

void Monkey::sendGarbled() {
    if (heard_.empty()) return act();
    // Copies the entry, so the remembered message stays whole.
    auto [source, message] = whims.pick(heard_);
    garble(message, whims);
    // Garbling may have hit the command. It is restored so that the message still goes out under
    // the command it was heard with.
    message["cmd"] = source.second;
    message["garbled"] = true;
    const bool toTable = source.first == Connection::Table;
    if (toTable && !model().inRoom) return;
    push(toTable ? standin::Context::tableServiceName(std::clamp(model().venueIndex, 0, 4))
                 : kServices.at(source.first),
         message);
    // Moves the director alone: the wall clock and the server's clock stand still.
    director().advance(0.3f);
}

}  // namespace support
