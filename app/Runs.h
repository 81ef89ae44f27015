#pragma once
// The two ways the game runs: in a window, or headless at a fixed frame time.

#include "app/RunOptions.h"
#include "engine/core/Engine.h"

namespace sg {

/// The exit code of a run whose last changes to the record could not be saved (they wait in the
/// recovery file for the next start).
inline constexpr int kProgressNotSaved = 3;

/// Runs frames without a display; writes the dump and screenshot asked for. Returns the exit code: 0, or
/// kProgressNotSaved.
int runHeadless(Engine& engine, const RunOptions& options);
/// Opens the game window and runs until it is closed or the game quits. Returns the exit code: 0, or kProgressNotSaved.
int runWindow(Engine& engine, const RunOptions& options);

}  // namespace sg
