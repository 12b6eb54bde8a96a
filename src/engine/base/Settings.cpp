/*
 * Holds the values in a sorted map between open(), which reads the whole file, and flush(), which
 * writes the whole map. open() also sets two flags that steer flush(): an unreadable file is not
 * written over, and a damaged one is first put aside.
 */
#include "engine/base/Settings.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

// The file has one line for each value: the key in quotes, a space and the number.

namespace engine {

void Settings::open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    isDamaged_ = false;
    FileRead read = readStoredFile(file_);
    isUnreadable_ = read.isUnreadable();
    if (isUnreadable_) {
        logWarning("The settings in {} cannot be read ({}) and are kept in memory only", file_.string(),
                   read.why());
    }
    std::istringstream lines(std::move(read.content));
    for (std::string key; !(lines >> std::ws).eof();) {
        // A line such as "volume" 1 gives a key and a number. One that lacks either fails the
        // stream, and the values read before it are dropped too.
        if (lines >> std::quoted(key) && lines >> values_[key]) continue;
        logWarning("The settings in {} are damaged and start afresh", file_.string());
        values_.clear();
        isDamaged_ = true;
        return;
    }
}

int Settings::getInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since casting one beyond the range of int is undefined: 1e12
    // gives 2147483647.
    return static_cast<int>(std::clamp<double>(getDouble(key, fallback), Limits::min(), Limits::max()));
}

double Settings::getDouble(std::string_view key, double fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Settings::set(std::string_view key, double value) {
    values_.insert_or_assign(std::string(key), value);
}

bool Settings::flush() const {
    if (file_.empty()) return true;
    if (isUnreadable_) return false;
    // If keeping the file fails, the flag stays and the next flush tries again; after a success,
    // later flushes skip this step.
    if (isDamaged_ && !keepDamagedFile(file_)) return false;
    isDamaged_ = false;
    std::ostringstream lines;
    for (const auto& [key, value] : values_) lines << std::quoted(key) << fmt::format(" {}\n", value);
    return replaceFile(file_, lines.str());
}

}  // namespace engine
