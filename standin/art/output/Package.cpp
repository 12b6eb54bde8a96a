/*
 * Draws pictures on all cores and writes them out, either as the game's resource tree or as one
 * labelled contact sheet. Both ways start with drawAll, whose bitmaps keep the order of the
 * pictures, so one index serves both lists. writePackage then sorts the bitmaps into sheets and
 * single files and runs a second round of jobs, which also composes the sounds. Jobs of one round
 * run at the same time and refer to the caller's locals, so each must keep to its own data.
 */
#include "art/output/Package.h"

#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <thread>
#include <utility>

#include "art/output/Particles.h"
#include "art/output/Sheet.h"
#include "art/sound/Sounds.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using Jobs = std::vector<std::function<void()>>;

void runOnAllCores(const Jobs& jobs) {
    // A shared counter hands out each index once, so a thread that finishes early takes the next
    // job. It is declared before `workers` because the futures from std::async wait for their
    // threads when destroyed, and those threads still use the counter.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        });
    }
    // get() passes on an exception thrown by a job. That job's worker stops there, while the
    // others carry on with the remaining jobs before the exception leaves this function.
    for (auto& worker : workers) worker.get();
}

/// A running game never sees half a file.
void writeFile(const fs::path& file, const std::string& bytes) {
    // Made absolute first, since a bare file name has an empty parent path, which can't be
    // created.
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check below also notices a disk that fills up at the
    // end. A failure throws before the rename and leaves the old file as it was.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<Bitmap> drawAll(const std::vector<Picture>& pictures) {
    // Sized in advance, so each job assigns its own element and the vector never moves while
    // threads write to it.
    std::vector<Bitmap> bitmaps(pictures.size());
    Jobs jobs;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        jobs.push_back([&, i] { bitmaps[i] = pictures[i].draw(); });
    runOnAllCores(jobs);
    return bitmaps;
}

void writeSheet(const fs::path& plist, std::vector<NamedBitmap> frames) {
    const fs::path texture = fs::path(plist).replace_extension(".png");
    const Sheet sheet = packSheet(std::move(frames), texture.filename());
    // The texture goes first, so that a new list never appears before the image it names.
    writeFile(texture, sheet.texture.png());
    writeFile(plist, sheet.plist);
}

constexpr int kContactWidth = 1800;
constexpr double kLargestPreview = 580;
constexpr double kLabelWidth = 110;
constexpr double kLabelHeight = 18;

/// The boxes of the previews, in rows.
std::vector<Box> layOutPreviews(const std::vector<Picture>& pictures) {
    constexpr double kGap = 8;
    std::vector<Box> boxes;
    double x = kGap, y = kGap, rowHeight = 0;
    for (const Picture& picture : pictures) {
        // Only ever shrinks: 1160 x 580 becomes 580 x 290, while a small icon keeps its size.
        const double scale = std::min(1.0, kLargestPreview / std::max(picture.size.w, picture.size.h));
        const double w = picture.size.w * scale, h = picture.size.h * scale;
        const double cell = std::max(w, kLabelWidth);
        if (x + cell > kContactWidth) {
            // Moves down by the tallest preview of the row and starts the next row at height 0.
            // After a row 290 high, y grows by 290 + 18 + 8 = 316. A cell is at most 580 wide, so
            // it always fits in a fresh row.
            y += std::ceil(std::exchange(rowHeight, 0)) + kLabelHeight + kGap;
            x = kGap;
        }
        boxes.emplace_back(std::round(x + (cell - w) / 2), y, w, h);
        x += cell + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    return boxes;
}

}  // namespace

void writePackage(const std::vector<Group>& groups, const fs::path& folder) {
    const fs::path root = folder / "MyRes";
    const std::vector<Picture> pictures = picturesOf(groups);
    std::vector<Bitmap> bitmaps = drawAll(pictures);

    std::map<std::string, std::vector<NamedBitmap>> sheets;
    for (const Group& group : groups) {
        if (group.isSheet()) sheets.try_emplace(group.place);
    }
    Jobs jobs;
    // These jobs hold references to map entries whose frames are added only further down. That
    // works because nothing runs before runOnAllCores, and a std::map doesn't move its entries.
    for (auto& sheet : sheets)
        jobs.push_back([&] { writeSheet(root / sheet.first, std::move(sheet.second)); });
    const std::vector<Sound> sounds = allSounds();
    for (const Sound& sound : sounds)
        jobs.push_back([&] { writeFile(root / sound.file, sound.compose().wav()); });
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (const auto sheet = sheets.find(pictures[i].place); sheet != sheets.end()) {
            sheet->second.push_back({pictures[i].name, std::move(bitmaps[i])});
        } else {
            jobs.push_back(
                [&, i] { writeFile(root / pictures[i].place / pictures[i].name, bitmaps[i].png()); });
        }
    }
    runOnAllCores(jobs);
    writeFile(root / kSparkleFile, sparklePlist());
}

void writeContactSheet(const std::vector<Group>& groups, const std::vector<std::string>& filters,
                       const fs::path& file) {
    std::vector<Picture> pictures = picturesOf(groups);
    std::erase_if(pictures, [&](const Picture& picture) {
        const std::string full = picture.place + "/" + picture.name;
        const auto matches = [&](const std::string& filter) {
            return full.find(filter) != std::string::npos;
        };
        return !filters.empty() && std::ranges::none_of(filters, matches);
    });
    if (pictures.empty()) throw std::invalid_argument("no picture matches");

    std::vector<Bitmap> bitmaps = drawAll(pictures);
    const std::vector<Box> boxes = layOutPreviews(pictures);
    double bottom = 0;
    for (const Box& box : boxes) bottom = std::max(bottom, box.y + box.h + kLabelHeight);

    // The cast drops any fraction, so the extra pixel keeps the last label inside: 313.5 gives
    // 314.
    Bitmap contact({kContactWidth, static_cast<int>(bottom) + 1});
    Canvas canvas(contact);
    canvas.fill(canvas.box(), rgb(0x3b2a33));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        canvas.image(std::move(bitmaps[i]), boxes[i]);
        // The middle of the label strip, 9 below the preview's lower edge. The label may be wider
        // than a narrow preview, up to the width that layOutPreviews reserved for its cell.
        const Point under = boxes[i].moved(0, kLabelHeight / 2).at(0.5, 1);
        canvas.text(fs::path(pictures[i].name).stem(), around(under, std::max(boxes[i].w, kLabelWidth), 12),
                    flatInk(kSilver.base));
    }
    writeFile(file, contact.png());
}

}  // namespace art
