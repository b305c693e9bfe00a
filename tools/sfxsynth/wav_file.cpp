/*
 * Converts clips to 16-bit PCM WAV bytes and back, and moves those bytes to and from disk.
 * EncodeWav writes a 44-byte header followed by interleaved samples; DecodeWav walks the chunks,
 * checks that the header fields agree, and only then converts samples. WriteWav and ReadWav join
 * these to the file functions. Problems they detect are thrown as std::runtime_error, with the
 * message starting with the path or the given name.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace sfx {

namespace {

// Bytes go out one by one, lowest first, so the result does not depend on the host's byte order.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v & 0xff));
    out.push_back(uint8_t((v >> 8) & 0xff));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// There is no range check here; callers must make sure both bytes exist.
uint32_t Get16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) { return Get16(b, at) | Get16(b, at + 2) << 16; }

bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    // The length test comes first, so a tag cut off by the end of the buffer counts as no match.
    return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + long(at));
}

int16_t ToPcm(float v) {
    // Clamping first keeps loud samples from wrapping round to the opposite sign. The range is
    // symmetric: -1 becomes -32767, and -32768 is not produced.
    double s = std::round(std::clamp(double(v), -1.0, 1.0) * 32767.0);
    return int16_t(s);
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Clip& clip) {
    const uint32_t channels = uint32_t(clip.Channels());
    const uint32_t dataSize = uint32_t(clip.Frames() * channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 rather than 44. One second of
    // stereo has 176400 data bytes, so 176436 is written.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (size_t i = 0; i < clip.Frames(); ++i) {
        Put16(out, uint16_t(ToPcm(clip.left[i])));
        // The loop counts frames by the left channel, so the right one must be at least as long.
        if (channels == 2) Put16(out, uint16_t(ToPcm(clip.right[i])));
    }
    return out;
}

WavFile DecodeWav(const std::vector<uint8_t>& b, const std::string& name) {
    // Since this throws, code after a failed check does not run and can rely on the condition.
    auto fail = [&](const std::string& problem) { throw std::runtime_error(name + ": " + problem); };
    if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) fail("not a RIFF/WAVE file");
    WavFile file;
    WavHeader& h = file.header;
    h.riffSize = Get32(b, 4);
    if (size_t(h.riffSize) + 8 != b.size()) fail("RIFF size says " + std::to_string(h.riffSize + 8) +
                                                 " bytes but the file has " + std::to_string(b.size()));
    bool haveFormat = false;
    size_t dataAt = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Get32(b, at + 4);
        // The loop condition covers only the 8-byte chunk header; this check covers the body
        // before its fields are read.
        if (at + 8 + size > b.size()) fail("chunk at byte " + std::to_string(at) + " runs past the end");
        if (TagAt(b, at, "fmt ")) {
            if (size < 16) fail("format chunk too short");
            h.format = uint16_t(Get16(b, at + 8));
            h.channels = uint16_t(Get16(b, at + 10));
            h.sampleRate = Get32(b, at + 12);
            h.byteRate = Get32(b, at + 16);
            h.blockAlign = uint16_t(Get16(b, at + 20));
            h.bitsPerSample = uint16_t(Get16(b, at + 22));
            haveFormat = true;
        } else if (TagAt(b, at, "data")) {
            h.dataSize = size;
            // Zero can stand for "not found", because data cannot begin before byte 20. If there
            // are several data chunks, the last one counts.
            dataAt = at + 8;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: size 5 advances
        // by 14. Unknown chunks are stepped over the same way.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) fail("no format chunk");
    if (!dataAt) fail("no data chunk");
    if (h.format != 1 || h.bitsPerSample != 16) fail("only 16-bit integer PCM is read");
    if (h.channels != 1 && h.channels != 2) fail(std::to_string(h.channels) + " channels");
    // With one or two channels established, this fixes the block align at 2 or 4, so the divisions
    // below cannot be by zero.
    if (h.blockAlign != h.channels * 2 || h.byteRate != h.sampleRate * h.blockAlign) fail("inconsistent block align or byte rate");
    if (h.dataSize % h.blockAlign) fail("data is not a whole number of frames");
    size_t frames = h.dataSize / h.blockAlign;
    file.clip.left.resize(frames);
    if (h.channels == 2) file.clip.right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        size_t at = dataAt + i * h.blockAlign;
        // The cast to int16_t restores the sign. Dividing by the same 32767 that ToPcm multiplies
        // by returns full scale to exactly 1; a stored -32768 lands just below -1.
        file.clip.left[i] = float(int16_t(Get16(b, at))) / 32767.0f;
        if (h.channels == 2) file.clip.right[i] = float(int16_t(Get16(b, at + 2))) / 32767.0f;
    }
    return file;
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open for reading");
    // The extra parentheses stop the line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error(path.string() + ": read failed");
    return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Writing to a neighbouring .part file first means a failed write leaves an existing file at
    // the target untouched.
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(path.string() + ": cannot open for writing");
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Buffered bytes may fail to reach the disk only at close, so the stream is closed before
        // its state is tested.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            throw std::runtime_error(path.string() + ": write failed (disk full?)");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is saved first because the cleanup below overwrites ec.
        std::string reason = ec.message();
        std::filesystem::remove(temp, ec);
        throw std::runtime_error(path.string() + ": cannot replace the file: " + reason);
    }
}

void WriteWav(const std::filesystem::path& path, const Clip& clip) { WriteFileBytes(path, EncodeWav(clip)); }

WavFile ReadWav(const std::filesystem::path& path) { return DecodeWav(ReadFileBytes(path), path.string()); }

}  // namespace sfx
