#include "platform/Wave.h"

#include <fstream>
#include <stdexcept>

namespace {

WaveHeader ReadHeader(std::istream& file, const std::filesystem::path& path) {
    WaveHeader header(1, 0);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header))
        throw std::runtime_error("cannot read the sound " + path.string());
    const bool sound = (header.channels == 1 || header.channels == 2) &&
                       header == WaveHeader(header.channels, header.dataBytes / 2) &&
                       header.dataBytes >= header.bytesPerFrame &&
                       std::filesystem::file_size(path) >= sizeof header + header.dataBytes;
    if (!sound) throw std::runtime_error(path.string() + " is not a whole, plain, 16-bit WAV file at 44.1 kHz");
    return header;
}

}  // namespace

Wave Wave::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveHeader header = ReadHeader(file, path);
    Wave wave{header.channels, std::vector<int16_t>(header.dataBytes / 2)};
    file.read(reinterpret_cast<char*>(wave.samples.data()), header.dataBytes);
    return wave;
}

float Wave::Seconds(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveHeader header = ReadHeader(file, path);
    return static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond);
}
