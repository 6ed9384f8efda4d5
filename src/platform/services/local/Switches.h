// services.json in the data folder: tells the stand-ins how to fail, and holds keys and hosts under "settings".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace platform {

class Switches {
public:
    // What cannot be understood is logged and left at its default.
    explicit Switches(const std::filesystem::path& folder);

    // Throws std::invalid_argument, saying what is allowed, for an unknown switch or value.
    static void Check(std::string_view name, const Json& value);

    // False only when it is set to false.
    bool IsOn(std::string_view name) const { return !(values_[name] == Json(false)); }
    bool Is(std::string_view name, std::string_view word) const { return values_[name] == Json(word); }
    Json Value(std::string_view name) const { return values_[name]; }
    std::string Setting(std::string_view name) const;

private:
    Json values_;
};

// A JSON object from a file that people edit. Empty when the file is missing, and with an error when it is not one.
// What is no regular file there is moved aside.
Json ReadObjectFile(const std::filesystem::path& path);

}  // namespace platform
