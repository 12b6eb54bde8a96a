/// A fresh folder that is deleted with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

// mkdtemp replaces the X's with a unique suffix and creates the folder, so parallel runs do not
// collide.
class TempDir {
public:
    TempDir() {
        std::string name = std::filesystem::temp_directory_path() / "cardhall-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    ~TempDir() {
        // With an error_code, remove_all reports failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace support
