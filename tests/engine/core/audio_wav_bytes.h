#pragma once
// Builds small RIFF/WAVE and Ogg files in memory for the audio tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace sg::testing {

inline std::string littleEndian(std::uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  return out;
}

/// One RIFF chunk, padded to an even size as the format requires.
inline std::string chunk(const std::string& id, const std::string& body) {
  return id + littleEndian(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

inline std::string fmtChunk(int sampleRate, int channels, int bitsPerSample, int formatTag = 1) {
  int blockAlign = channels * bitsPerSample / 8;
  return chunk("fmt ", littleEndian(formatTag, 2) + littleEndian(channels, 2) + littleEndian(sampleRate, 4) +
                           littleEndian(sampleRate * blockAlign, 4) + littleEndian(blockAlign, 2) +
                           littleEndian(bitsPerSample, 2));
}

inline std::string riffWave(std::initializer_list<std::string> chunks) {
  std::string body = "WAVE";
  for (const auto& c : chunks) body += c;
  return "RIFF" + littleEndian(body.size(), 4) + body;
}

/// A silent 16-bit mono PCM WAV lasting `seconds` at 8000 Hz.
inline std::string pcmWav(double seconds) {
  constexpr int kRate = 8000;
  auto frames = static_cast<std::size_t>(seconds * kRate);
  return riffWave({fmtChunk(kRate, 1, 16), chunk("data", std::string(frames * 2, '\0'))});
}

/// One Ogg page holding `body` as a single packet, ending at sample `granule`.
inline std::string oggPage(std::uint64_t granule, const std::string& body) {
  return "OggS" + std::string(2, '\0') + littleEndian(granule, 8) + std::string(12, '\0') + std::string(1, '\1') +
         std::string(1, static_cast<char>(body.size())) + body;
}

/// The Vorbis identification packet for `sampleRate` (stereo).
inline std::string vorbisIdentification(int sampleRate) {
  return "\x01vorbis" + littleEndian(0, 4) + std::string(1, '\2') + littleEndian(sampleRate, 4) + std::string(13, '\0');
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace sg::testing
