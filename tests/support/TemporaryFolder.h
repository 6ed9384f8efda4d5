// A folder that goes with its object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "timberfall-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        // mkdtemp writes the generated name over the X characters in the string's own buffer, so
        // the path is taken from it afterwards.
        path = pattern;
    }
    // By the time the copy runs, the delegated constructor has finished, so a copy that throws
    // still has the destructor remove the folder.
    explicit TemporaryFolder(const std::filesystem::path& original) : TemporaryFolder() {
        std::filesystem::copy(original, path, std::filesystem::copy_options::recursive);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};
