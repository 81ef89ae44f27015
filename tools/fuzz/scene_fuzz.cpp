// libFuzzer target: the bytes are a scene file. It is loaded beside the shipped content (so it can
// include the game's templates) and, when it loads, played for a few frames so that physics meets its
// shapes. A SceneError is the expected answer to bad input; anything else that escapes, and any
// crash or sanitizer finding, is a fault. Built by scripts/fuzz.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneError.h"
#include "engine/setup/GameEngine.h"

namespace {

// A copy of the shipped content with one more scene, "fuzz", made once per process.
const std::filesystem::path& fuzzContent() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("slingshot-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(made);
    std::filesystem::create_directories(made);
    std::filesystem::copy(SLINGSHOT_CONTENT_DIR, made / "content", std::filesystem::copy_options::recursive);
    std::ofstream(made / "content/scenes/index.json") << R"({"scenes": ["fuzz"]})";
    return made;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sg::Log::setLevel(sg::Log::Level::Error);
  const std::filesystem::path& dir = fuzzContent();
  std::ofstream(dir / "content/scenes/fuzz.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  sg::GameEngineOptions options;
  options.contentDir = dir / "content";
  options.saveDir = dir / "save";
  options.report = [](const std::string&) {};
  auto engine = sg::makeGameEngine(options);
  try {
    engine->loadSceneNow("fuzz");
  } catch (const sg::SceneError&) {
    return 0;
  }
  for (int frame = 0; frame < 3; ++frame) engine->runFrame(1.0f / 60.0f);
  return 0;
}
