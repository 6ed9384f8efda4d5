/*
 * Checks WAV files against the one accepted header and maps their samples into memory. Load and
 * Seconds share ReadHeader, so both refuse the same headers. The mapping lasts until the last Wave
 * sharing it is gone.
 */
#include "platform/Wave.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

WaveHeader ReadHeader(std::istream& file, const std::filesystem::path& path) {
    WaveHeader header(1, 0);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header))
        throw std::runtime_error("cannot read the sound " + path.string());
    // Rebuilds the header from its own channels and size and compares every field: 200 data bytes
    // need riffBytes of 236. An odd size fails, as halving loses a byte. The file's length matters
    // because touching mapped pages beyond its end raises SIGBUS.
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
    const size_t bytes = sizeof header + header.dataBytes;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    void* start = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives the descriptor. A failed open shows up as MAP_FAILED too.
    close(descriptor);
    if (start == MAP_FAILED) throw std::runtime_error("cannot read the sound " + path.string());
    // So that the mixer does not wait for the disk.
    madvise(start, bytes, MADV_WILLNEED);
    return {header.channels,
            {static_cast<const int16_t*>(start) + sizeof header / 2, header.dataBytes / 2},
            {start, [bytes](void* mapped) { munmap(mapped, bytes); }}};
}

void Wave::Shed() const {
    // Starts at the mapping, because madvise needs a page-aligned address and the samples begin 44
    // bytes in.
    madvise(mapping.get(), samples.size_bytes(), MADV_DONTNEED);
}

float Wave::Seconds(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const WaveHeader header = ReadHeader(file, path);
    return static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond);
}
