// AudioSource in silent mode: isPlaying follows each clip's length as frames pass.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "game/platform/audio.h"
#include "game/platform/log.h"
#include "tests/engine/core/audio_wav_bytes.h"
#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

constexpr float kFrame = 1.0f / 64;  // exact in binary; the clips below last whole numbers of frames

class AudioSourceTest : public CoreFixture {
 protected:
  // Writes a 5-frame WAV and a 3-frame Ogg before any source can play them. At 8000 Hz the WAV
  // holds 5/64 s, exactly 625 samples, so converting to a whole count cuts nothing off.
  AudioSourceTest() : contentDir(saveDir / "content") {
    registerAudioComponents(engine.registry());
    testing::writeFile(contentDir / "audio/blip.wav", testing::pcmWav(5 * kFrame));
    testing::writeFile(contentDir / "audio/tone.ogg", oggOfSeconds(3 * kFrame));
    useAudio(AudioSystem::create(false, contentDir));
  }

  static std::string oggOfSeconds(double seconds) {
    // A rate divisible by 64 makes each test frame 1000 samples, so a 3-frame clip ends at granule
    // 3000 with no rounding.
    constexpr int kRate = 64000;
    return testing::oggPage(0, testing::vorbisIdentification(kRate)) +
           testing::oggPage(static_cast<std::uint64_t>(seconds * kRate), "audio");
  }

  void useAudio(std::unique_ptr<AudioSystem> system) {
    // The plain pointer is taken before the move empties the owner. The engine owns the system
    // from then on, so this pointer is good only until the next useAudio replaces it.
    audio = system.get();
    engine.setAudio(std::move(system));
  }

  AudioSource& addSource(const std::string& clip, bool loop = false) {
    GameObject& object = engine.world().create("speaker");
    // The cast relies on the constructor having registered the audio components, so that this name
    // creates an AudioSource.
    auto& source = static_cast<AudioSource&>(*object.addComponent("AudioSource").tryGet());
    source.clip = clip;
    source.loop = loop;
    return source;
  }

  /// How many frames the source keeps playing, up to `limit`.
  int framesPlaying(const AudioSource& source, int limit = 50) {
    // The limit ends the count for a looping source, which would otherwise never stop. A result
    // equal to the limit therefore means the source was still playing.
    int frames = 0;
    while (source.isPlaying() && frames < limit) {
      runFrames(1, kFrame);
      ++frames;
    }
    return frames;
  }

  /// Log lines written since the test began that contain `text`.
  long linesContaining(const std::string& text) const {
    return std::count_if(Log::lines().begin() + static_cast<long>(logStart), Log::lines().end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Initialised before the constructor's body runs, so messages from setting up the audio system
  // count as part of the test.
  std::size_t logStart = Log::lines().size();
  std::filesystem::path contentDir;
  AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, PlayingLastsAsLongAsTheClip) {
  EXPECT_FALSE(audio->hasDevice());
  auto& wav = addSource("audio/blip");
  auto& ogg = addSource("audio/tone");
  EXPECT_FALSE(wav.isPlaying());
  wav.play();
  ogg.play();
  EXPECT_TRUE(wav.isPlaying());
  // Running frames for one source advances the other too, which is why the next count starts
  // partway through the WAV.
  EXPECT_EQ(framesPlaying(ogg), 3);
  EXPECT_EQ(framesPlaying(wav), 2);  // 3 of its 5 frames have passed already
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndStopSilences) {
  auto& source = addSource("audio/blip");
  source.play();
  runFrames(4, kFrame);
  source.play();
  // Four of the five frames had passed, so a play that merely carried on would leave 1 frame here
  // instead of 5.
  EXPECT_EQ(framesPlaying(source), 5);
  source.play();
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAnotherClipReplacesTheSound) {
  auto& source = addSource("audio/blip");
  source.play();
  source.clip = "audio/tone";
  source.play();
  // The tone's 3 frames count from the second play; the 5-frame blip that was playing must not
  // lengthen them.
  EXPECT_EQ(framesPlaying(source), 3);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilStopped) {
  auto& source = addSource("audio/tone", true);
  source.play();
  // The tone alone lasts 3 frames, so reaching the limit of 20 takes several loops.
  EXPECT_EQ(framesPlaying(source, 20), 20);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheSourceOrItsObjectStopsItsSound) {
  // A looping clip never ends by itself, so any silence below comes from disabling the source or
  // its object.
  auto& source = addSource("audio/blip", true);
  source.play();
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.play();  // a disabled source stays silent
  EXPECT_FALSE(source.isPlaying());

  source.setEnabled(true);
  source.play();
  source.gameObject().setActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, RemovingAPlayingSourceLeavesTheOthersPlaying) {
  auto& removed = addSource("audio/blip", true);
  auto& kept = addSource("audio/blip", true);
  removed.play();
  kept.play();
  Scene::destroy(removed.object());
  // Ten frames are twice the clip's length and give the removal, which takes effect at the end of
  // a frame, time to happen. The kept source must go on looping past it.
  runFrames(10, kFrame);
  EXPECT_TRUE(kept.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
  GameObject& object = engine.world().create("music");
  // The object is inactive while it is built, so the clip and playOnAwake are in place before the
  // source is first enabled.
  object.setActive(false);
  auto& source = static_cast<AudioSource&>(*object.addComponent("AudioSource").tryGet());
  source.clip = "audio/blip";
  source.playOnAwake = true;
  EXPECT_FALSE(source.isPlaying());
  object.setActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, MissingClipLogsOnceNamingTheFileAndPlaysNothing) {
  auto& source = addSource("audio/nothing_here");
  source.play();
  source.play();
  EXPECT_FALSE(source.isPlaying());
  std::string file = (contentDir / "audio/nothing_here").string() + ".wav or .ogg";
  // Two plays must leave a single line, so a sound triggered again and again does not flood the
  // log.
  EXPECT_EQ(linesContaining(file), 1);
}

TEST_F(AudioSourceTest, BadClipNamesAndFilesLogAndPlayNothing) {
  testing::writeFile(contentDir / "audio/noise.wav", "not a sound file");
  // Covers a file that holds no sound, a path that climbs out of the content folder and an
  // absolute path. The log check includes the quotes around the name, so one name cannot match as
  // part of another.
  for (const char* name : {"audio/noise", "../outside", "", "/etc/passwd"}) {
    auto& source = addSource(name);
    source.play();
    EXPECT_FALSE(source.isPlaying()) << name;
    EXPECT_EQ(linesContaining(std::string("audio clip \"") + name + "\""), 1) << name;
  }
}

TEST_F(AudioSourceTest, SourcesFallSilentWhenTheirSystemGoes) {
  auto& source = addSource("audio/blip", true);
  source.play();
  // The source outlives the system it was playing on, so it must neither report the old sound nor
  // reach into the destroyed system.
  useAudio(AudioSystem::create(false, contentDir));  // the old system is destroyed
  EXPECT_FALSE(source.isPlaying());
  source.play();  // plays on the new one
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, DummyAudioDriverRunsSilentlyFollowingClipLengths) {
  // The variable is needed only while the system is created, so it is cleared at once to leave
  // later tests alone. Although a device is requested, the dummy driver counts as none, and
  // playing falls back to clip lengths.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  useAudio(AudioSystem::create(true, contentDir));
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(audio->hasDevice());
  auto& source = addSource("audio/tone");
  source.play();
  EXPECT_EQ(framesPlaying(source), 3);
}

}  // namespace
}  // namespace sg
