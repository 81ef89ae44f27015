// The windowed loop: real frame times, vsync drawing, physics on its fixed step.

#include <SDL2/SDL.h>

#include <algorithm>

#include "app/Runs.h"
#include "engine/input/SdlInput.h"
#include "engine/render/ButtonInput.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/ShareDesktopSheet.h"

namespace sg {

namespace {
/// A frame longer than this (a stall, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;
}  // namespace

int runWindow(Engine& engine, const RunOptions& options) {
  auto events = std::make_unique<SdlInput>();
  Window window(options.width, options.height);
  events->setEventListener([&window](const SDL_Event& event) { window.handleEvent(event); });
  engine.setInput(std::make_unique<ButtonInput>(std::move(events)));
  engine.setRender(std::make_unique<Renderer>(window.renderer(), contentDirectory(options)));
  ShareSheets::install(std::make_unique<ShareDesktopSheet>());
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    Uint64 now = SDL_GetPerformanceCounter();
    float frameTime = std::min(static_cast<float>((now - last) / ticksPerSecond), kLongestFrame);
    last = now;
    running = engine.runFrame(frameTime);
  }
  if (!options.screenshotFile.empty())
    renderScreenshot(engine.world(), engine.screenWidth(), engine.screenHeight(), options.screenshotFile,
                     contentDirectory(options));
  engine.setRender(nullptr);  // the renderer draws on the window: it goes first
  engine.setInput(nullptr);
  ShareSheets::install(nullptr);
  return engine.savePrefsBeforeExit() ? 0 : kProgressNotSaved;
}

}  // namespace sg
