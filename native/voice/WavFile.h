// 16-bit PCM WAV files of the voice messages: written from captured samples,
// read back by tests and tools. Reading checks the header and never reads
// past the data it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace native {

struct WavData {
    int sampleRate = 16000;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved
};

// The file's bytes: a 44-byte header, then the samples little-endian.
std::string encodeWav(const WavData& wav);
// Nothing when the bytes are not a 16-bit PCM WAV.
std::optional<WavData> decodeWav(const std::string& bytes);
// Writes atomically (a temporary file renamed); false when it cannot.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace native
