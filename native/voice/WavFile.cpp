/*
 * Converts voice samples to and from the bytes of a WAV file in memory, and puts bytes on disk
 * through a temporary file. The helpers build each number by shifts, so the little-endian layout
 * does not depend on the machine. encodeWav() writes one fixed layout, whereas decodeWav() walks
 * the chunks and so also takes files with other chunks before the samples.
 */
#include "native/voice/WavFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace native {
namespace {

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// Does no bounds check: the caller makes sure that four bytes exist from at. The cast to an
// unsigned byte stops sign extension from spoiling the higher bits.
std::uint32_t get32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t get16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

}  // namespace

std::string encodeWav(const WavData& wav) {
    const auto dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(wav.channels);
    const auto rate = static_cast<std::uint32_t>(wav.sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts all that follows this field: 44 header bytes less the first 8, plus the samples.
    // 16000 mono samples give 32000 data bytes, 32036 here and a file of 32044.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes per second, then bytes per frame: 16000 Hz mono gives 32000 and 2.
    put32(out, rate * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : wav.samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::optional<WavData> decodeWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the bytes, so the subtraction cannot wrap; adding
        // size to body instead could overflow where size_t has 32 bits.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            // The size test comes first because the fields read here reach up to body + 15.
            if (size < 16 || get16(bytes, body) != 1 || get16(bytes, body + 14) != 16) return std::nullopt;
            wav.channels = get16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(get32(bytes, body + 4));
            if (wav.channels < 1 || wav.sampleRate < 1) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // The samples mean nothing without a rate and channel count, so "fmt " must come
            // before "data".
            if (!haveFormat) return std::nullopt;
            // An odd last byte is dropped by the division.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(get16(bytes, body + 2 * i));
            return wav;
        }
        // Chunks are padded to an even length: one of size 3 moves on by 4.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    // The inner block has ended, so the stream is closed before the rename. The temporary file
    // lies beside the target, which keeps the rename within one directory.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace native
