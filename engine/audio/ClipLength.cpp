// WAV: frames come from the "fact" chunk when there is one (compressed data), else from the
// data size over the bytes per frame. Ogg Vorbis: the last page's granule position counts
// samples per channel, and the identification header gives the sample rate. Both read through
// a source that is either the whole file in memory or the file itself, read piece by piece, so
// that start-up reads only the headers of its clips.

#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace sg {

namespace {

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// Bytes already in memory.
struct MemorySource {
  std::string_view bytes;
  std::size_t size() const { return bytes.size(); }
  std::string read(std::size_t at, std::size_t count) const {
    return at < bytes.size() ? std::string(bytes.substr(at, count)) : std::string();
  }
};

/// A file read where asked, nothing more.
class FileSource {
 public:
  explicit FileSource(const std::filesystem::path& file) : in_(file, std::ios::binary) {
    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    size_ = in_ && !error ? static_cast<std::size_t>(size) : 0;
  }
  std::size_t size() const { return size_; }
  std::string read(std::size_t at, std::size_t count) {
    if (at >= size_) return {};
    std::string bytes(std::min(count, size_ - at), '\0');
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    in_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
    return bytes;
  }

 private:
  std::ifstream in_;
  std::size_t size_ = 0;
};

template <class Source>
std::optional<double> wavLength(Source& source) {
  std::string head = source.read(0, 12);
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return std::nullopt;
  std::uint64_t sampleRate = 0, blockAlign = 0, factFrames = 0, dataBytes = 0;
  bool haveData = false;
  const std::size_t total = source.size();
  for (std::size_t at = 12; at + 8 <= total;) {
    std::string header = source.read(at, 8);
    std::string_view id = std::string_view(header).substr(0, 4);
    std::uint64_t size = littleEndian(header, 4, 4);
    std::size_t body = at + 8;
    std::uint64_t available = std::min<std::uint64_t>(size, total - body);
    if (id == "fmt " && available >= 14) {
      std::string fmt = source.read(body, 14);
      sampleRate = littleEndian(fmt, 4, 4);
      blockAlign = littleEndian(fmt, 12, 2);
    } else if (id == "fact" && available >= 4) {
      factFrames = littleEndian(source.read(body, 4), 0, 4);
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

constexpr std::size_t kOggFirstPage = 4096;         // holds the identification header
constexpr std::size_t kOggLastPage = 65536 + 4096;  // a page is at most 65,307 bytes

template <class Source>
std::optional<double> oggVorbisLength(Source& source) {
  std::string head = source.read(0, kOggFirstPage);
  if (head.substr(0, 4) != "OggS") return std::nullopt;
  constexpr std::string_view kIdentification = "\x01vorbis";
  std::size_t id = head.find(kIdentification);
  constexpr std::size_t kRateOffset = 12;  // after the version (4 bytes) and channel count (1 byte)
  if (id == std::string_view::npos || id + kRateOffset + 4 > head.size()) return std::nullopt;
  std::uint64_t sampleRate = littleEndian(head, id + kRateOffset, 4);
  constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};  // no packet ends on that page
  if (sampleRate == 0) return std::nullopt;
  std::size_t tailStart = source.size() > kOggLastPage ? source.size() - kOggLastPage : 0;
  std::string bytes = source.read(tailStart, kOggLastPage);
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

template <class Source>
std::optional<double> lengthOf(Source& source) {
  if (auto wav = wavLength(source)) return wav;
  return oggVorbisLength(source);
}

std::optional<double> clipLengthSeconds(std::string_view bytes) {
  MemorySource source{bytes};
  return lengthOf(source);
}

std::optional<double> clipFileLengthSeconds(const std::filesystem::path& file) {
  FileSource source(file);
  return lengthOf(source);
}

}  // namespace sg
