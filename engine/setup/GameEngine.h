#pragma once
// Builds an engine with every room wired in: all component types registered
// (the engine's and the game's), the scene library on a content folder,
// physics, the saved record, silent or real sound and the advertising service. The app adds a window
// or runs headless; tests use the same wiring.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdsMode.h"
#include "engine/services/AdsService.h"

namespace sg {

struct GameEngineOptions {
  std::filesystem::path contentDir = SLINGSHOT_CONTENT_DIR;
  std::filesystem::path saveDir;  ///< empty: the user's data directory
  bool recordInMemory = false;    ///< true: a record of its own that no file holds (tools; saveDir unused)
  std::uint64_t seed = 1;
  bool soundDevice = false;                        ///< false: silent mixing that still follows clip lengths
  std::function<void(const std::string&)> report;  ///< messages for the player (a record moved aside)
  AdsMode ads = AdsMode::Off;                      ///< how the advertising service serves; Off: no service
  LinkOpener openLink;                             ///< opens an ad's link; empty: links are only logged
};

/// Registers every component type the game knows: the engine rooms' and game/components.cpp's.
void registerAllComponents(ComponentRegistry& registry);

/// A fully wired engine (no window and no input yet); throws std::runtime_error when the
/// content or the save folder cannot be used.
std::unique_ptr<Engine> makeGameEngine(const GameEngineOptions& options);

}  // namespace sg
