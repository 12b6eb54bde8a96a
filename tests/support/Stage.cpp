/*
 * Drives the engine frame by frame on a clock that moves only when told to. Input calls hand over
 * an event and then step(), which passes one frame's time to the world, advances the director and
 * settles; waiting is stepping until a condition holds or the frames run out. Queries walk the
 * scene in drawing order, so the last match is the topmost, and press(), pressText() and
 * labelHolding() rely on that. Subclasses put a server in by overriding advanceWorld() and
 * settle().
 */
#include "support/Stage.h"

#include <cxxabi.h>
#include <fmt/ranges.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Handle.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/draw/ImageFile.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"

// Fontconfig keeps offsets in place of pointers, so the leak checker takes its caches for lost.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}

#ifdef __SANITIZE_ADDRESS__
// It would say the same of what the graphics driver holds, if that were unloaded before the check.
extern "C" int dlclose(void*) {
    // Reports success and leaves the library loaded.
    return 0;
}
#endif

namespace support {
namespace {

// Rounded up: thirty frames make 1,000,020 microseconds, so what is due after one second is due by
// the thirtieth. With 33333 it would take one frame more.
constexpr std::chrono::microseconds kFrame(33334);
constexpr int kDragFrames = 8;

int framesIn(float seconds) {
    // The 0.01 absorbs rounding errors: 12.000001 frames stay 12, while 12.5 become 13. Zero
    // seconds give no frame.
    return static_cast<int>(std::ceil(seconds / kFrameInterval - 0.01f));
}

bool isInView(const Node& node) {
    // A node without a size, such as a mere container, has no area to test and counts as in view.
    if (node.size() == Size()) return true;
    const Point center = node.worldBox().center();
    // The center decides: a node that is half outside the window is in view as long as its center
    // is inside and can be hit.
    return Rect({}, windowSize()).contains(center) && node.hits(center);
}

void collectShown(Node& node, std::vector<Node*>& shown) {
    // A hidden node hides its whole subtree, while one that is merely out of view still has its
    // children looked at.
    if (!node.isVisible()) return;
    const std::vector<Node*> children = node.children();
    // Relies on children sorted by z. With -1, 0 and 2, the first is listed before the node itself
    // and the other two after it.
    const auto inFront = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
    std::for_each(children.begin(), inFront, [&](Node* child) { collectShown(*child, shown); });
    if (isInView(node)) shown.push_back(&node);
    std::for_each(inFront, children.end(), [&](Node* child) { collectShown(*child, shown); });
}

std::string className(const Node& node) {
    // The demangler allocates with malloc, so the name must go back through free.
    const Handle<char, std::free> full(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
    const std::string name = full.get();
    // Cuts off the namespaces, looking back from the first '<' so that colons in template
    // arguments do not count: a::Box<b::Item> becomes Box<b::Item>. Without a colon, npos + 1 is 0
    // and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

Json::Value describe(const Node& node) {
    Json::Value json;
    json["class"] = className(node);
    json["tag"] = node.tag();
    json["visible"] = node.isVisible();
    const Rect box = node.worldBox();
    // Rounds to halves, so 10.3 becomes 10.5 and tiny differences in floats do not show.
    for (const float value : {box.x, box.y, box.width, box.height})
        json["box"].append(std::round(value * 2) / 2);
    if (const auto* label = dynamic_cast<const TextNode*>(&node)) json["text"] = label->text();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) json["picture"] = sprite->picture();
    // Gives a leaf an empty array rather than no member at all.
    json["children"] = Json::arrayValue;
    for (const Node* child : node.children()) json["children"].append(describe(*child));
    return json;
}

}  // namespace

Stage::Stage(Size window) : window_(window) {
    seedRandom(1);
    resetEngine();
}

Stage::~Stage() {
    destroySingletons();
}

void Stage::resetEngine() {
    destroySingletons();
    // Reads now_ from this stage, so time goes on across a reset instead of starting anew. The
    // clock must not be read once the stage is gone.
    wallClock().replace([this] { return now_; });
    assets().setRoot(CARDHALL_ASSETS);
}

void Stage::passTime(std::chrono::microseconds time) {
    // Moved first, so that what the world sets off already sees the new time.
    now_ += time;
    advanceWorld(time);
}

void Stage::step() {
    passTime(kFrame);
    director().advance(kFrameInterval);
    // Waits for what this frame has sent, so a test that looks after a step sees the network at
    // rest.
    settle();
}

void Stage::wait(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

void Stage::waitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step and again after the last, so a limit of 0
    // tests it once without a step.
    for (int frames = framesIn(limit); !condition(); --frames) {
        if (frames == 0)
            throw std::runtime_error(
                fmt::format("waited {} s in vain; shown: {}", limit, fmt::join(texts(), " | ")));
        step();
    }
}

void Stage::waitForText(std::string_view part, float limit) {
    waitUntil([&] { return showsText(part); }, limit);
}

void Stage::waitForPicture(std::string_view picture, float limit) {
    waitUntil([&] { return showsPicture(picture); }, limit);
}

void Stage::tap(Point world) {
    // Both fall into the same frame, so no time passes between them.
    input().touchDown(world);
    input().touchUp(world);
    step();
}

void Stage::drag(Point from, Point to) {
    input().touchDown(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // From x 0 to x 80 the touch goes to 10, 20 and so on; the eighth move lands on the target
        // before the release.
        input().touchMove(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
        step();
    }
    input().touchUp(to);
    step();
}

void Stage::press(std::string_view picture) {
    const std::vector<Sprite*> found = sprites(picture);
    if (found.empty()) throw std::runtime_error(fmt::format("no visible sprite shows {}", picture));
    tap(*found.back());
}

void Stage::pressText(std::string_view part) {
    const TextNode* label = labelHolding(part);
    if (!label) throw std::runtime_error(fmt::format("no visible label holds {}", part));
    tap(*label);
}

void Stage::back() {
    input().backKey();
    step();
}

void Stage::type(std::string_view text) {
    if (!textInput().isActive()) throw std::runtime_error("nothing takes typed text");
    textInput().type(text);
    step();
}

void Stage::enter() {
    if (!textInput().isActive()) throw std::runtime_error("nothing takes the Return key");
    textInput().press(EditKey::Return);
    step();
}

std::vector<Node*> Stage::shownNodes() const {
    std::vector<Node*> shown;
    collectShown(director().runningScene(), shown);
    // The overlay comes second, so its nodes count as lying above the scene's.
    collectShown(director().overlay(), shown);
    return shown;
}

std::vector<Sprite*> Stage::sprites(std::string_view picture) const {
    std::vector<Sprite*> found = findAll<Sprite>();
    // The slash makes the match a whole file name: store.png finds lobby/store.png, but not
    // bookstore.png.
    const std::string inFolder = fmt::format("/{}", picture);
    std::erase_if(found, [&](const Sprite* sprite) {
        return sprite->picture() != picture && !sprite->picture().ends_with(inFolder);
    });
    return found;
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> all;
    for (const TextNode* label : findAll<TextNode>()) all.push_back(label->text());
    return all;
}

TextNode* Stage::labelHolding(std::string_view part) const {
    TextNode* topmost = nullptr;
    for (TextNode* label : findAll<TextNode>()) {
        if (label->text().find(part) != std::string::npos) topmost = label;
    }
    return topmost;
}

Surface& Stage::surface() {
    std::string error;
    // Opened at the first need, so tests that never ask for pixels do without a surface.
    if (!surface_) surface_ = Surface::open(Surface::Kind::Offscreen, window_, "stage", error);
    if (!surface_) throw std::runtime_error(error);
    return *surface_;
}

Bitmap Stage::pixels() {
    surface().drawScene();
    return surface().renderer().readPixels();
}

void Stage::shot(const std::filesystem::path& file) {
    const char* folder = std::getenv("CARDHALL_SHOTS");
    // Without the variable a relative name is skipped silently, while an absolute one is still
    // written.
    if (file.is_relative() && !folder) return;
    if (folder) std::filesystem::create_directories(folder);
    // Joining an absolute path to a folder gives that path alone, so the folder affects relative
    // names only.
    const std::filesystem::path target = folder ? folder / file : file;
    if (!savePng(pixels(), target)) throw std::runtime_error("cannot write " + target.string());
}

Json::Value Stage::tree() const {
    // Holds the running scene with its hidden nodes, but not the overlay.
    return describe(director().runningScene());
}

}  // namespace support
