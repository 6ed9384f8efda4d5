// A sound by key: "click" is audio/click.wav among the assets. A cheap value.
#pragma once

#include <string>

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(const char* key) : key_(key) {}
    AudioClip(std::string key) : key_(std::move(key)) {}

    const std::string& Key() const { return key_; }
    explicit operator bool() const { return !key_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string key_;
};
