/*
 * Keeps rasterised sprites on disk so that their pixels can be loaded instead of made again. The
 * key, a source hash with a width and height, forms the file name and is repeated in the header; a
 * read checks header, length and checksum and gives nothing when one of them does not fit. A write
 * fills a temporary file and renames it into place, so a reader does not meet half an entry. A
 * successful read renews the file's time, by which pruning finds the oldest entries.
 */
#include "engine/render/RasterStore.h"

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace sg {

namespace {

// Raised whenever SpriteRaster makes other pixels from the same file and size.
constexpr std::uint32_t kRasterVersion = 1;
constexpr char kMagic[8] = {'S', 'G', 'R', 'A', 'S', 'T', 'E', 'R'};
// With both sides at this bound and four bytes a pixel, an entry holds 2^30 bytes (1 GiB) of
// pixels, the most that read() makes room for.
constexpr int kLongestSide = 16384;
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ULL;
// Odd, so multiplying by it modulo 2^64 loses nothing: a change to a single word always alters the
// final hash.
constexpr std::uint64_t kHashPrime = 0x100000001b3ULL;

// An entry's first bytes; its pixels follow, row after row without padding.
struct Header {
  char magic[8];
  std::uint32_t version;  // kRasterVersion with SDL_image's own
  std::uint32_t format;   // SDL's pixel format of the pixels
  std::uint64_t source;
  std::int32_t keyWidth, keyHeight;
  std::int32_t width, height;  // the picture's own size
  std::int32_t pixelWidth, pixelHeight;
  float area[4];
  // The spare bytes bring the fields so far to 72, a multiple of eight, so the checksum follows
  // without hidden padding. The whole struct is hashed and written as raw bytes, and padding would
  // have no defined value.
  std::uint8_t opaque, reduced, unused[6];
  std::uint64_t checksum;  // of every field above and the pixels
};

std::uint32_t rasteriserVersion() {
  const SDL_version* image = IMG_Linked_Version();
  // One byte each for kRasterVersion and the library's major, minor and patch numbers, so a change
  // in one of them turns older entries into misses.
  return kRasterVersion << 24 | std::uint32_t{image->major} << 16 | std::uint32_t{image->minor} << 8 | image->patch;
}

// Eight bytes at a time: quick enough for a screen of pixels, and any damage changes it.
std::uint64_t checksumOf(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * kHashPrime;
  }
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * kHashPrime;
  return hash;
}

std::uint64_t checksumOf(Header header, const SDL_Surface& pixels) {
  // The sum cannot cover itself, so it counts as zero both when written and when checked.
  header.checksum = 0;
  std::uint64_t hash = checksumOf(kHashStart, &header, sizeof header);
  // Only the w * 4 bytes of real pixels in each row count: the pitch may add padding, which is not
  // stored.
  for (int y = 0; y < pixels.h; ++y)
    hash = checksumOf(hash, static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch, pixels.w * 4);
  return hash;
}

Header headerOf(const RasterKey& key, const SpriteRaster& raster) {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = rasteriserVersion();
  header.format = raster.pixels->format->format;
  header.source = key.source;
  header.keyWidth = key.width, header.keyHeight = key.height;
  header.width = raster.width, header.height = raster.height;
  header.pixelWidth = raster.pixels->w, header.pixelHeight = raster.pixels->h;
  const SDL_FRect& area = raster.area;
  header.area[0] = area.x, header.area[1] = area.y, header.area[2] = area.w, header.area[3] = area.h;
  header.opaque = raster.opaque, header.reduced = raster.reduced;
  // Must stay last: a field changed after it would make the entry fail its own check.
  header.checksum = checksumOf(header, *raster.pixels);
  return header;
}

bool describes(const Header& header, const RasterKey& key) {
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == rasteriserVersion() &&
         header.source == key.source && header.keyWidth == key.width && header.keyHeight == key.height &&
         header.pixelWidth > 0 && header.pixelHeight > 0 && header.pixelWidth <= kLongestSide &&
         header.pixelHeight <= kLongestSide;
}

// A name no other writer uses at the same moment, in this process or another.
std::string partName() {
  static std::atomic<unsigned> count{0};
  return ".part-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

std::optional<std::filesystem::path> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path RasterStore::userDirectory() {
  // A relative XDG_CACHE_HOME is invalid and must be ignored.
  if (auto home = variable("XDG_CACHE_HOME"); home && home->is_absolute()) return *home / "slingshot" / "rasters";
  if (auto home = variable("HOME")) return *home / ".cache" / "slingshot" / "rasters";
  // An empty path switches the store off: read() and write() then return at once.
  return {};
}

std::uint64_t RasterStore::hashOf(std::string_view bytes) { return checksumOf(kHashStart, bytes.data(), bytes.size()); }

// Source 0x2a at 640 by 480 becomes 000000000000002a-640x480.raster. The longest possible name has
// 47 characters, so it fits the buffer.
std::filesystem::path RasterStore::fileOf(const RasterKey& key) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(key.source), key.width,
                key.height);
  return directory_ / name;
}

std::optional<SpriteRaster> RasterStore::read(const RasterKey& key) const {
  if (directory_.empty()) return std::nullopt;
  const std::filesystem::path file = fileOf(key);
  std::ifstream in(file, std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !describes(header, key)) return std::nullopt;
  // The file must hold the pixels its header claims before room is made for them.
  std::error_code error;
  const std::uintmax_t pixelBytes = std::uintmax_t{4} * static_cast<std::uint32_t>(header.pixelWidth) *
                                    static_cast<std::uint32_t>(header.pixelHeight);
  // For 640 by 480 pixels the file must have 80 + 1228800 = 1228880 bytes; a shorter or longer one
  // is a miss.
  if (std::filesystem::file_size(file, error) != sizeof header + pixelBytes || error) return std::nullopt;
  SpriteRaster raster;
  raster.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, header.pixelWidth, header.pixelHeight, 32, header.format));
  // The format comes from the file, so SDL may not know it, or it may not have the four bytes a
  // pixel that the row reads below rely on.
  if (!raster.pixels || raster.pixels->format->BytesPerPixel != 4) return std::nullopt;
  SDL_Surface& pixels = *raster.pixels;
  for (int y = 0; y < pixels.h; ++y)
    in.read(reinterpret_cast<char*>(pixels.pixels) + y * pixels.pitch, static_cast<std::streamsize>(pixels.w) * 4);
  if (!in || in.peek() != std::ifstream::traits_type::eof() || checksumOf(header, pixels) != header.checksum)
    return std::nullopt;
  raster.width = header.width, raster.height = header.height;
  raster.opaque = header.opaque != 0, raster.reduced = header.reduced != 0;
  raster.area = {header.area[0], header.area[1], header.area[2], header.area[3]};
  // A picture read is a picture in use: prune() keeps it over older ones.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
  return raster;
}

void RasterStore::prune(std::uintmax_t mostBytes) const {
  std::error_code error;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::directory_entry>> entries;
  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
    std::uintmax_t size = entry.is_regular_file(error) ? entry.file_size(error) : 0;
    if (error || size == 0) continue;
    total += size;
    entries.emplace_back(entry.last_write_time(error), entry);
  }
  // Oldest first. With files of 90, 80 and 60 MB in that order and a limit of 200, removing the
  // first takes the total from 230 to 140 and the loop stops.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [time, entry] : entries) {
    if (total <= mostBytes) break;
    total -= entry.file_size(error);
    std::filesystem::remove(entry.path(), error);
  }
}

void RasterStore::write(const RasterKey& key, const SpriteRaster& raster) const {
  if (directory_.empty() || !raster.pixels || raster.pixels->format->BytesPerPixel != 4) return;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) return;
  const std::filesystem::path file = fileOf(key);
  std::filesystem::path part = file;
  part += partName();
  const Header header = headerOf(key, raster);
  const SDL_Surface& pixels = *raster.pixels;
  bool written = false;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < pixels.h; ++y)
      out.write(static_cast<const char*>(pixels.pixels) + y * pixels.pitch, static_cast<std::streamsize>(pixels.w) * 4);
    // Flushed and tested before the rename, so that a full disk is noticed while the entry still
    // has its temporary name.
    written = static_cast<bool>(out.flush());
  }
  // Both names lie in the same directory, so the rename replaces an existing entry in one step.
  if (written) std::filesystem::rename(part, file, error);
  if (!written || error) std::filesystem::remove(part, error);
}

}  // namespace sg
