// The windowed loop: real frame times, vsync drawing, physics on its fixed step.

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/Runs.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/prefs/DesktopSettings.h"
#include "engine/render/ButtonInput.h"
#include "engine/render/FocusLossPause.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RasterBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/ShareDesktopSheet.h"

namespace sg {

namespace {
/// A frame longer than this (a stall, a dragged window) counts as this long.
constexpr float kLongestFrame = 0.1f;

// Passed to the loading and saving of the settings, so what they report becomes a warning in the
// log.
void report(const std::string& line) { Log::warning(line); }

// The window member of the SDL event union holds meaning only for SDL_WINDOWEVENT, so the type is
// tested first.
bool focusLost(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

// The window opens where the last run left it, unless the command line gives its size.
void restorePlacement(Window& window, const DesktopSettings& settings, const RunOptions& options) {
  // One size flag is enough to drop the whole saved placement, position and fullscreen included:
  // --width 800 alone opens at 800 x 720.
  if (!settings.window || options.sizeGiven) return;
  const auto& saved = *settings.window;
  window.place({saved.x, saved.y, saved.width, saved.height, saved.fullscreen});
}

// The drawable size the window is about to have, so that the first scene's sprites can be rasterised
// while it opens; nothing when it opens fullscreen (the desktop's size is not known before).
std::optional<SDL_Point> expectedDrawableSize(const DesktopSettings& settings, const RunOptions& options) {
  if (!settings.window || options.sizeGiven) return SDL_Point{options.width, options.height};
  if (settings.window->fullscreen) return std::nullopt;
  return SDL_Point{settings.window->width, settings.window->height};
}

std::unique_ptr<RasterBatch> rasteriseFirstScene(Engine& engine, const AssetFiles& files,
                                                 const DesktopSettings& settings, const RunOptions& options) {
  std::optional<SDL_Point> screen = expectedDrawableSize(settings, options);
  return screen ? rasteriseLoadedScene(engine, files, *screen) : nullptr;
}

void rememberPlacement(const Window& window, DesktopSettings& settings) {
  const Window::Placement now = window.placement();
  settings.window = DesktopSettings::Placement{now.x, now.y, now.width, now.height, now.fullscreen};
}
}  // namespace

int runWindow(Engine& engine, const RunOptions& options) {
  const auto settingsFile = DesktopSettings::defaultFile();
  DesktopSettings settings = settingsFile ? DesktopSettings::load(*settingsFile, report) : DesktopSettings{};
  // A player's later launches read the sprites this one rasterises.
  const AssetFiles files(contentDirectory(options), RasterStore::userDirectory());
  std::unique_ptr<RasterBatch> firstSprites = rasteriseFirstScene(engine, files, settings, options);
  auto events = std::make_unique<SdlInput>();
  Window window(options.width, options.height);
  window.setIcon(contentDirectory(options) / "icons" / "slingshot.svg");
  restorePlacement(window, settings, options);
  events->setEventListener([&window, &engine, &settings](const SDL_Event& event) {
    window.handleEvent(event);
    if (settings.pauseOnFocusLoss && focusLost(event)) pauseForFocusLoss(engine.world());
  });
  engine.setInput(std::make_unique<ButtonInput>(std::move(events)));
  engine.setRender(std::make_unique<Renderer>(window.renderer(), files, std::move(firstSprites)));
  ShareSheets::install(std::make_unique<ShareDesktopSheet>());
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    Uint64 now = SDL_GetPerformanceCounter();
    float frameTime = std::min(static_cast<float>((now - last) / ticksPerSecond), kLongestFrame);
    last = now;
    running = engine.runFrame(frameTime);
    // The moment a player first sees the game, for timing the launch.
    if (engine.clock().frame == 1) Log::debug("first frame shown");
  }
  if (!options.screenshotFile.empty())
    renderScreenshot(engine.world(), engine.screenWidth(), engine.screenHeight(), options.screenshotFile,
                     contentDirectory(options));
  rememberPlacement(window, settings);
  if (settingsFile) settings.save(*settingsFile, report);
  engine.setRender(nullptr);  // the renderer draws on the window: it goes first
  engine.setInput(nullptr);
  ShareSheets::install(nullptr);
  return engine.savePrefsBeforeExit() ? 0 : kProgressNotSaved;
}

}  // namespace sg
