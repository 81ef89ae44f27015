/*
 * Runs the search in a forked child and the proof of its result in this process. solve gets the
 * child's findings back as JSON text and copies them into the report, then record plays the shots
 * live, saves them and replays the saved file. Whatever goes wrong in record is thrown and turned
 * by solve into the report's problem, so one level's failure does not stop the caller.
 */
#include "tools/level_solver/LevelSolver.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "game/platform/prefs.h"

#include "tools/level_solver/ForkedWork.h"
#include "tools/level_solver/Player.h"
#include "tools/level_solver/ShotSearch.h"
#include "tools/level_solver/SolutionFile.h"
#include "tools/level_solver/WinRecord.h"

namespace sg {

LevelReport LevelSolver::solve(int level) {
  auto started = std::chrono::steady_clock::now();
  LevelReport report;
  report.level = level;
  // The child holds no job token, because the search is given tokens_ itself; with one token in
  // total, a parent holding it would leave the search waiting for ever.
  auto searched = ForkedWork::run(1, 1, nullptr, [&](std::size_t) {
    SearchResult found;
    std::unique_ptr<LevelRun> run;
    try {
      // Caught inside the child, so that the reason travels back in the result; an exception that
      // left the work would reach the report just as a stopped search.
      run = std::make_unique<LevelRun>(content_, level, seed_);
    } catch (const std::exception& e) {
      found.failure = std::string("does not load: ") + e.what();
    }
    int birds = run ? static_cast<int>(run->birds().size()) : 0;
    if (run && !Player::bringFirstBird(*run)) found.failure = "the first bird never reaches the slingshot";
    // Replaces found as a whole, which is why an earlier failure has to be ruled out first.
    if (run && found.failure.empty()) found = ShotSearch(*run, tokens_, settings_).search(1);
    nlohmann::json json = toJson(found);
    // The bird count was taken before the first bird was moved, and rides along as an extra key
    // beside the search result.
    json["birds"] = birds;
    return json.dump();
  });
  if (!searched[0]) {
    report.problem = "the search stopped (its error is above)";
  } else {
    nlohmann::json json = nlohmann::json::parse(*searched[0]);
    SearchResult found = searchResultFromJson(json);
    report.birds = json.at("birds").get<int>();
    report.shotsTried = found.shotsTried;
    report.firstShotsTried = found.firstShotsTried;
    report.firstShotsBreaking = found.firstShotsBreaking;
    report.firstShotsWinning = found.firstShotsWinning;
    report.problem = found.failure;
    if (found.solved) {
      try {
        record(level, report, found);
      } catch (const std::exception& e) {
        report.solved = false;
        report.problem = e.what();
      }
    }
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return report;
}

void LevelSolver::record(int level, LevelReport& report, const SearchResult& found) {
  SolutionFile solution;
  {
    // Ended before the replay starts: one level controller is registered at a time.
    LevelRun run(content_, level, seed_);
    Player::bringFirstBird(run);
    ShotOutcome last;
    for (const Shot& shot : found.shots) last = Player::shoot(run, shot);
    // Three stars alone are not enough: ending on another frame than in the search means the run
    // went differently, and its events could not be relied on to repeat.
    if (!last.wonWithThreeStars() || last.endFrame != found.outcomes.back().endFrame)
      throw std::runtime_error(
          "the shots found did not win the same way when played again from the start (not reproducible)");
    solution.seed = seed_;
    solution.frameTime = LevelRun::FrameTime;
    solution.events = run.events();
    solution.level = level;
    solution.birds = report.birds;
    solution.stars = last.stars;
    // One second past the win panel: the record then holds the stars and what the win opened.
    solution.frames = last.endFrame + 1 + static_cast<long>(1 / LevelRun::FrameTime);
    solution.search = found;
  }
  std::filesystem::path path = SolutionFile::pathFor(solutions_, level);
  solution.write(path);

  // The file as a replay reads it: all events known from the first frame.
  SolutionFile written = SolutionFile::read(path);
  LevelRun replay(content_, level, written.seed);
  // The live run received its events shot by shot; here they are queued before the first frame, so
  // this also tests that their frame numbers suffice on their own.
  replay.act(written.events);
  replay.frames(static_cast<int>(written.frames));
  std::string wrong = WinRecord::problems(level, [](std::string_view key) { return Prefs::getInt(key); });
  if (!wrong.empty()) throw std::runtime_error(path.string() + ": replayed from the file: " + wrong);
  // Set after the last check that can throw, so a report says solved only when the replay from the
  // file has passed.
  report.solved = true;
  report.stars = replay.stars();
  report.balls = static_cast<int>(found.shots.size());
  report.winningPullLow = found.winningPullLow;
  report.winningPullHigh = found.winningPullHigh;
}

}  // namespace sg
