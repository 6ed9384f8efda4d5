// Sound as the assets hold it: 16-bit PCM at one rate, in a WAV file with the plain 44-byte header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct Wave {
    static constexpr int kRate = 44100;

    // Both throw, naming the file, when it is missing or of another form. Seconds reads only the header.
    static Wave Load(const std::filesystem::path& path);
    static float Seconds(const std::filesystem::path& path);

    // Lets go of the memory of what was played; it is read again when needed.
    void Shed() const;
    size_t Frames() const { return samples.size() / channels; }

    int channels = 1;
    // Interleaved.
    std::span<const int16_t> samples;
    // The file is mapped, not read: a piece of music would hold up a frame.
    std::shared_ptr<void> mapping;
};

// The file's first bytes, on a little-endian machine.
struct WaveHeader {
    WaveHeader(int channelCount, size_t sampleCount)
        : riffBytes(static_cast<uint32_t>(sizeof(WaveHeader) - 8 + sampleCount * 2)),
          channels(static_cast<uint16_t>(channelCount)),
          bytesPerSecond(Wave::kRate * channels * 2u),
          bytesPerFrame(static_cast<uint16_t>(channels * 2)),
          dataBytes(static_cast<uint32_t>(sampleCount * 2)) {}
    bool operator==(const WaveHeader&) const = default;

    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffBytes;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t pcm = 1;
    uint16_t channels;
    uint32_t rate = Wave::kRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes;
};
static_assert(sizeof(WaveHeader) == 44);
