// WAV: frames come from the "fact" chunk when there is one (compressed data), else from the
// data size over the bytes per frame. Ogg Vorbis: the last page's granule position counts
// samples per channel, and the identification header gives the sample rate.

#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>

namespace sg {

namespace {

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<double> wavLength(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::uint64_t sampleRate = 0, blockAlign = 0, factFrames = 0, dataBytes = 0;
  bool haveData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(at, 4);
    std::uint64_t size = littleEndian(bytes, at + 4, 4);
    std::size_t body = at + 8;
    std::uint64_t available = std::min<std::uint64_t>(size, bytes.size() - body);
    if (id == "fmt " && available >= 14) {
      sampleRate = littleEndian(bytes, body + 4, 4);
      blockAlign = littleEndian(bytes, body + 12, 2);
    } else if (id == "fact" && available >= 4) {
      factFrames = littleEndian(bytes, body, 4);
    } else if (id == "data") {
      dataBytes = available;  // a streamed file may give a size past its end
      haveData = true;
    }
    at = body + available + (size & 1);
  }
  if (!haveData || sampleRate == 0 || (factFrames == 0 && blockAlign == 0)) return std::nullopt;
  std::uint64_t frames = factFrames ? factFrames : dataBytes / blockAlign;
  return static_cast<double>(frames) / static_cast<double>(sampleRate);
}

std::optional<double> oggVorbisLength(std::string_view bytes) {
  if (bytes.substr(0, 4) != "OggS") return std::nullopt;
  constexpr std::string_view kIdentification = "\x01vorbis";
  std::size_t id = bytes.find(kIdentification);
  constexpr std::size_t kRateOffset = 12;  // after the version (4 bytes) and channel count (1 byte)
  if (id == std::string_view::npos || id + kRateOffset + 4 > bytes.size()) return std::nullopt;
  std::uint64_t sampleRate = littleEndian(bytes, id + kRateOffset, 4);
  constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};  // no packet ends on that page
  if (sampleRate == 0) return std::nullopt;
  for (std::size_t end = bytes.size(); end > 0;) {
    std::size_t page = bytes.rfind("OggS", end - 1);
    if (page == std::string_view::npos) break;
    end = page;
    if (page + 14 > bytes.size()) continue;
    std::uint64_t granule = littleEndian(bytes, page + 6, 8);
    if (granule != kNoGranule) return static_cast<double>(granule) / static_cast<double>(sampleRate);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> clipLengthSeconds(std::string_view bytes) {
  if (auto wav = wavLength(bytes)) return wav;
  return oggVorbisLength(bytes);
}

}  // namespace sg
