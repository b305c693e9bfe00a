#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "synth.h"

namespace sfx {

/// The header fields of a PCM WAV file, as read back.
struct WavHeader {
    uint32_t riffSize = 0;
    uint16_t format = 0;          ///< 1 = integer PCM
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint32_t dataSize = 0;
};

struct WavFile {
    WavHeader header;
    Clip clip;
};

/// 16-bit PCM at 44.1 kHz, one or two channels.
std::vector<uint8_t> EncodeWav(const Clip& clip);
/// Parses 16-bit PCM; throws std::runtime_error starting with `name` and saying what is wrong.
WavFile DecodeWav(const std::vector<uint8_t>& bytes, const std::string& name);

/// Writes beside the target and renames over it, so a failed write never leaves half a file.
/// Throws std::runtime_error naming the file.
void WriteWav(const std::filesystem::path& path, const Clip& clip);
WavFile ReadWav(const std::filesystem::path& path);

/// Reads a whole file; throws std::runtime_error naming it when it cannot.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
/// Same write-then-rename as WriteWav, for any bytes.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace sfx
