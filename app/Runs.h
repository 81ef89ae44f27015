#pragma once
// The two ways the game runs: in a window, or headless at a fixed frame time.

#include "app/RunOptions.h"
#include "engine/core/Engine.h"

namespace sg {

/// Runs frames without a display; writes the dump and screenshot asked for. Returns the exit code.
int runHeadless(Engine& engine, const RunOptions& options);
/// Opens the game window and runs until it is closed or the game quits. Returns the exit code.
int runWindow(Engine& engine, const RunOptions& options);

}  // namespace sg
