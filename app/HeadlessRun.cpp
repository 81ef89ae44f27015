// The headless loop: fixed frame time, scripted input, state dump and screenshot.

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "app/Runs.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ButtonInput.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/StateDump.h"

namespace sg {

namespace {
bool wanted(const RunOptions& options, long frame) {
  return options.dumpFrames.empty() ||
         std::find(options.dumpFrames.begin(), options.dumpFrames.end(), frame) != options.dumpFrames.end();
}
}  // namespace

int runHeadless(Engine& engine, const RunOptions& options) {
  float frameTime = options.frameTime;
  if (!options.inputScript.empty()) {
    auto script = ScriptedInput::fromFile(options.inputScript);
    if (!options.frameTimeGiven && script->frameTime()) frameTime = *script->frameTime();
    engine.setInput(std::make_unique<ButtonInput>(std::move(script)));
  }
  // A screenshot run draws every frame offscreen, so trails and animations are as a player sees them.
  std::unique_ptr<OffscreenTarget> picture;
  if (!options.screenshotFile.empty()) {
    picture = std::make_unique<OffscreenTarget>(options.width, options.height);
    engine.setRender(std::make_unique<Renderer>(picture->renderer(), AssetFiles(contentDirectory(options))));
  }
  std::ofstream dump;
  if (!options.dumpFile.empty()) {
    dump.open(options.dumpFile, std::ios::binary | std::ios::trunc);
    if (!dump) throw std::runtime_error(options.dumpFile + ": cannot write the dump");
  }
  for (long frame = 0; frame < options.frames; ++frame) {
    std::size_t logStart = Log::count();
    bool goOn = engine.runFrame(frameTime);
    if (dump.is_open() && wanted(options, frame))
      dump << dumpFrame(engine.world(), frame, Log::since(logStart)) << '\n';
    if (!goOn) break;
  }
  if (picture) {
    picture->savePng(options.screenshotFile);
    engine.setRender(nullptr);  // it draws on the picture: it goes first
  }
  return engine.savePrefsBeforeExit() ? 0 : kProgressNotSaved;
}

}  // namespace sg
