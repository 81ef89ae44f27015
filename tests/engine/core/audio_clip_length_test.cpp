// Clip lengths read from WAV and Ogg headers: what silent mode times isPlaying() by.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/ClipLength.h"
#include "tests/engine/core/audio_wav_bytes.h"

namespace sg {
namespace {

using namespace sg::testing;

// An empty seconds means the bytes must yield no length at all, which differs from a length of
// zero.
struct LengthCase {
  const char* what;
  std::string bytes;
  std::optional<double> seconds;
  // GoogleTest prints a parameter through this function, so a failure shows the case's description
  // instead of its raw bytes.
  friend void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.what; }
};

class ClipLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ClipLengthTest, ReadsTheLengthFromTheHeaders) {
  auto seconds = clipLengthSeconds(GetParam().bytes);
  // Stops the test when only one side has a length, so both can be dereferenced below.
  ASSERT_EQ(seconds.has_value(), GetParam().seconds.has_value());
  if (seconds) {
    EXPECT_NEAR(*seconds, *GetParam().seconds, 1e-9);
  }
}

// Expected lengths follow from the headers. Stereo 8-bit at 22050 Hz uses 44100 bytes a second, so
// 44100 bytes last 1 s. The three-byte LIST body takes a pad byte, and a reader that ignores it
// would look for data one byte early. The fact chunk's 16000 frames at 8000 Hz give 2 s whatever
// the data size. The oversized data chunk has 800 bytes present, or 0.1 s. The Ogg page with all
// granule bits set ends no packet, so 24000 over 48000 gives 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Files, ClipLengthTest,
    ::testing::Values(
        LengthCase{"mono 16-bit", pcmWav(0.25), 0.25},
        LengthCase{"stereo 8-bit at 22050 Hz",
                   riffWave({fmtChunk(22050, 2, 8), chunk("data", std::string(22050 * 2, 'x'))}), 1.0},
        LengthCase{"an odd-sized chunk before data is padded",
                   riffWave({fmtChunk(8000, 1, 8), chunk("LIST", "abc"), chunk("data", std::string(4000, 'x'))}), 0.5},
        LengthCase{"a fact chunk counts compressed frames",
                   riffWave({fmtChunk(8000, 1, 4, 0x11), chunk("fact", littleEndian(16000, 4)),
                             chunk("data", std::string(100, 'x'))}),
                   2.0},
        LengthCase{"a data size past the end counts what is there",
                   riffWave({fmtChunk(8000, 1, 8)}) + "data" + littleEndian(0xffffffff, 4) + std::string(800, 'x'),
                   0.1},
        LengthCase{"Ogg Vorbis: the last page's granule over the rate",
                   oggPage(0, vorbisIdentification(44100)) + oggPage(22050, "audio") + oggPage(88200, "audio"), 2.0},
        LengthCase{"Ogg: a last page ending no packet is skipped",
                   oggPage(0, vorbisIdentification(48000)) + oggPage(24000, "audio") + oggPage(~0ull, "partial"), 0.5},
        LengthCase{"a WAV without data", riffWave({fmtChunk(8000, 1, 16)}), std::nullopt},
        LengthCase{"a WAV without fmt", riffWave({chunk("data", "xxxx")}), std::nullopt},
        LengthCase{"Ogg without a Vorbis header", oggPage(0, "OpusHead") + oggPage(4800, "audio"), std::nullopt},
        LengthCase{"text", "not a sound", std::nullopt}, LengthCase{"nothing", "", std::nullopt}),
    [](const auto& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "mono 16-bit" becomes
      // mono_16_bit. The cast is needed because isalnum is undefined for negative char values.
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

/// The game's clips, timed by their headers, last as long as SDL_mixer's decoding of them.
TEST(ShippedClipLengthTest, HeadersAgreeWithTheDecoder) {
  std::filesystem::path dir = std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "audio";
  if (!std::filesystem::is_directory(dir) || std::filesystem::is_empty(dir)) GTEST_SKIP() << "no clips in " << dir;
  // Must be set before the audio subsystem starts, since SDL picks its driver then. The dummy
  // driver lets the mixer open without sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  // Matches the format opened above: 44100 frames of 2 channels at 2 bytes each, so 176400 decoded
  // bytes are one second.
  constexpr double kBytesPerSecond = 44100.0 * 2 * 2;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto seconds = clipLengthSeconds(bytes);
    EXPECT_EQ(clipFileLengthSeconds(entry.path()), seconds) << entry.path() << ": the file's headers alone";
    Mix_Chunk* decoded = Mix_LoadWAV(entry.path().c_str());
    ASSERT_TRUE(seconds && decoded) << entry.path();
    // Decoding can resample a clip to the mixer's rate, so a difference of 1 ms, about 44 frames,
    // is allowed.
    EXPECT_NEAR(*seconds, decoded->alen / kBytesPerSecond, 0.001) << entry.path();
    Mix_FreeChunk(decoded);
  }
  // The mixer closes before the subsystem it runs on, and the variable is cleared so later tests
  // in this process don't inherit the dummy driver.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace sg
