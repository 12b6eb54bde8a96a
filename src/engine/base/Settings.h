/// The key-value store for local settings: numbers by name, kept in one small file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace engine {

class Settings : public Singleton<Settings> {
public:
    /// Reads the store; a missing or damaged file reads as empty, and a damaged one is kept beside it before
    /// the next flush replaces it. Until then values live in memory only, and so they do when the file is
    /// there but cannot be read: nothing is then written over it.
    void open(std::filesystem::path file);

    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;

    /// Takes effect at once and reaches the file with the next flush().
    void set(std::string_view key, double value);
    /// False, after a log line, when the file could not be replaced.
    bool flush() const;

private:
    std::filesystem::path file_;
    bool isUnreadable_ = false;
    mutable bool isDamaged_ = false;
    std::map<std::string, double, std::less<>> values_;
};

inline Settings& settings() {
    return Settings::getInstance();
}

}  // namespace engine
