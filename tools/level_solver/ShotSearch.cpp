/*
 * Plays candidate shots from one waiting turn in child processes and collects them with their
 * outcomes in tried_, which the later steps rank, refine around and test for robustness. With
 * three birds or fewer the search has to end at this turn; with more, the best turns that go on
 * are replayed in a child, where a new ShotSearch takes the next turn. Children hand their
 * findings back as JSON text, because what they change in memory does not reach the parent.
 * Pointers into tried_ hold only until tryShots appends again.
 */
#include "tools/level_solver/ShotSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/level_solver/ForkedWork.h"
#include "tools/level_solver/Player.h"

namespace sg {

namespace {

/// Birds left at a turn with which a win earns three stars: the one thrown and the two that
/// still wait when the win panel counts them.
constexpr std::size_t BirdsForThreeStars = 3;

/// Towards three stars: a three-star win, then any win, then the most bottles broken and moved.
double towardsWin(const ShotOutcome& o) {
  // Five bottles broken and 3.5 m moved score 503.5, far below a win. One more broken bottle
  // outweighs the movement of up to 50 others, as each adds 2 at the most.
  if (o.wonWithThreeStars()) return 1e6;
  if (o.result == ShotResult::Won) return 1e5;
  return o.bottlesBroken() * 100.0 + o.disturbance;
}

/// Towards a later win: turns that go on, by bottles broken and moved; anything that ends the level last.
double towardsLaterTurns(const ShotOutcome& o) {
  // A going turn that changed nothing still scores 0, so -1 sorts the ended levels behind it and
  // search can stop at the first of them.
  if (o.result != ShotResult::Going) return -1;
  return o.bottlesBroken() * 100.0 + o.disturbance;
}

}  // namespace

SearchResult ShotSearch::search(int turn) {
  SearchResult result;
  std::size_t birds = run_.birds().size();
  tryShots(coarseGrid());
  if (turn == 1) {
    result.firstShotsTried = static_cast<int>(tried_.size());
    for (const Tried& t : tried_) {
      result.firstShotsBreaking += t.outcome.bottlesBroken() > 0;
      result.firstShotsWinning += t.outcome.result == ShotResult::Won;
    }
  }
  // A win with fewer than three stars counts too. Deeper searches report higher turn numbers, so
  // countIn keeps this one.
  if (std::any_of(tried_.begin(), tried_.end(), [](const Tried& t) { return t.outcome.result == ShotResult::Won; }))
    result.fewestBallsToWin = turn;

  if (birds <= BirdsForThreeStars) {
    refine();
    if (const Tried* best = mostRobustThreeStarShot()) {
      result.solved = true;
      result.shots = {best->shot};
      result.outcomes = {best->outcome};
      // Starts at the largest float so that the first winner replaces it. Pulls of 1.2, 1.35 and
      // 1.275 give 1.2 to 1.35; they are the measured pulls, and winning neighbours from the
      // robustness test are included.
      result.winningPullLow = std::numeric_limits<float>::max();
      for (const Tried& t : tried_) {
        if (!t.outcome.wonWithThreeStars()) continue;
        result.winningPullLow = std::min(result.winningPullLow, t.outcome.pull);
        result.winningPullHigh = std::max(result.winningPullHigh, t.outcome.pull);
      }
    } else {
      // front() needs at least one tried shot, so the coarse grid must not be empty.
      const ShotOutcome& closest = bestFirst(towardsWin).front()->outcome;
      result.failure =
          "turn " + std::to_string(turn) + ": none of " + std::to_string(tried_.size()) +
          " shots won with three stars; the best broke " + std::to_string(closest.bottlesBroken()) + " of " +
          std::to_string(closest.bottlesBefore) + " bottles" +
          (closest.result == ShotResult::Won ? " and won with " + std::to_string(closest.stars) + " stars" : "");
    }
    result.shotsTried = static_cast<long>(tried_.size());
    return result;
  }

  result.shotsTried = static_cast<long>(tried_.size());
  // Stands only if no turn is followed. Otherwise the last followed search replaces it, and a
  // solved one brings an empty text.
  result.failure = "turn " + std::to_string(turn) + ": no shot leaves the level going";
  std::size_t followed = 0;
  for (const Tried* next : bestFirst(towardsLaterTurns)) {
    // With a beam of 3 the counter passes at 0, 1 and 2 and stops at 3.
    if (followed++ == settings_.beamWidth || next->outcome.result != ShotResult::Going) break;
    SearchResult deeper = followTurn(*next, turn);
    result.countIn(deeper);
    result.failure = deeper.failure;
    if (!deeper.solved) continue;
    result.solved = true;
    // This turn's shot goes in front of the deeper ones, so the list plays from first to last.
    result.shots = {next->shot};
    result.outcomes = {next->outcome};
    result.shots.insert(result.shots.end(), deeper.shots.begin(), deeper.shots.end());
    result.outcomes.insert(result.outcomes.end(), deeper.outcomes.begin(), deeper.outcomes.end());
    result.winningPullLow = deeper.winningPullLow;
    result.winningPullHigh = deeper.winningPullHigh;
    break;
  }
  return result;
}

std::vector<Shot> ShotSearch::coarseGrid() const {
  std::vector<Shot> grid;
  // The small slack keeps the top angle in despite rounding in the repeated sum. The default
  // settings give 23 angles by 7 pulls, 161 shots.
  for (float angle = settings_.lowestAngle; angle <= settings_.highestAngle + 1e-3f; angle += settings_.angleStep)
    for (int p = 0; p < settings_.pullSteps; ++p)
      grid.push_back({angle, settings_.shortestPull + settings_.pullStep() * static_cast<float>(p)});
  return grid;
}

void ShotSearch::tryShots(const std::vector<Shot>& shots) {
  auto outcomes = ForkedWork::run(shots.size(), std::numeric_limits<std::size_t>::max(), &tokens_,
                                  [&](std::size_t i) { return toJson(Player::shoot(run_, shots[i])).dump(); });
  for (std::size_t i = 0; i < shots.size(); ++i) {
    // One entry is appended per shot, in the order given; mostRobustThreeStarShot counts on that.
    ShotOutcome outcome;  // a child that died leaves the shot stuck
    if (outcomes[i]) outcome = outcomeFromJson(nlohmann::json::parse(*outcomes[i]));
    tried_.push_back({shots[i], outcome});
  }
}

void ShotSearch::refine() {
  float angleStep = settings_.angleStep, pullStep = settings_.pullStep();
  for (int round = 0; round < settings_.refineRounds; ++round) {
    // Tested before each round, so a three-star win in the coarse grid means no refining at all.
    if (std::any_of(tried_.begin(), tried_.end(), [](const Tried& t) { return t.outcome.wonWithThreeStars(); })) return;
    // By default the steps go from 5 degrees and 0.075 m to 2.5 and 0.0375, then 1.25 and 0.01875.
    angleStep /= 2;
    pullStep /= 2;
    std::vector<Shot> around;
    std::vector<const Tried*> best = bestFirst(towardsWin);
    best.resize(std::min(best.size(), settings_.refineAround));
    for (const Tried* t : best)
      for (int da = -1; da <= 1; ++da)
        for (int dp = -1; dp <= 1; ++dp) {
          Shot shot{t->shot.angle + static_cast<float>(da) * angleStep,
                    t->shot.pull + static_cast<float>(dp) * pullStep};
          // The tolerance keeps pulls at the very ends, which rounding may push slightly outside.
          bool inReach = shot.pull >= settings_.shortestPull - 1e-4f && shot.pull <= settings_.longestPull + 1e-4f;
          // The centre itself is dropped here as already tried, so six best shots add at most 48
          // new ones.
          if (inReach && !triedAlready(shot) && std::find(around.begin(), around.end(), shot) == around.end())
            around.push_back(shot);
        }
    tryShots(around);
  }
}

const ShotSearch::Tried* ShotSearch::mostRobustThreeStarShot() {
  // Copies, not pointers, because tryShots below may move the contents of tried_.
  std::vector<Shot> winners;
  for (const Tried& t : tried_)
    if (t.outcome.wonWithThreeStars() && winners.size() < settings_.robustAmong) winners.push_back(t.shot);
  if (winners.empty()) return nullptr;
  std::vector<Shot> neighbours;
  for (const Shot& w : winners)
    for (int da = -1; da <= 1; ++da)
      for (int dp = -1; dp <= 1; ++dp)
        if (da || dp)
          neighbours.push_back(
              {w.angle + static_cast<float>(da) * settings_.robustAngle,
               std::min(w.pull + static_cast<float>(dp) * settings_.robustPull, settings_.longestPull)});
  // Neighbours land from here on in blocks of eight, in the order of the winners: the second
  // winner's begin at first + 8.
  std::size_t first = tried_.size();
  tryShots(neighbours);
  std::size_t bestIndex = 0;
  int bestCount = -1;
  for (std::size_t w = 0; w < winners.size(); ++w) {
    int count = 0;
    for (std::size_t n = 0; n < 8; ++n) count += tried_[first + w * 8 + n].outcome.wonWithThreeStars();
    // Starting from -1 accepts a winner with no winning neighbour, and the strict comparison
    // leaves a tie to the one tried first.
    if (count > bestCount) bestIndex = w, bestCount = count;
  }
  for (const Tried& t : tried_)
    if (t.shot == winners[bestIndex]) return &t;
  return nullptr;
}

std::vector<const ShotSearch::Tried*> ShotSearch::bestFirst(double (*rank)(const ShotOutcome&)) const {
  std::vector<const Tried*> order;
  for (const Tried& t : tried_) order.push_back(&t);
  // Stable, so shots with equal scores keep the order in which they were tried.
  std::stable_sort(order.begin(), order.end(),
                   [&](const Tried* a, const Tried* b) { return rank(a->outcome) > rank(b->outcome); });
  return order;
}

bool ShotSearch::triedAlready(const Shot& shot) const {
  return std::any_of(tried_.begin(), tried_.end(), [&](const Tried& t) { return t.shot == shot; });
}

SearchResult ShotSearch::followTurn(const Tried& tried, int turn) {
  auto found = ForkedWork::run(1, 1, nullptr, [&](std::size_t) {
    // Brings the child's copy of the level to the next turn; the parent's stays at this one.
    ShotOutcome replayed = Player::shoot(run_, tried.shot);
    SearchResult deeper;
    // The deeper search is worth something only if the replay ends as the ranked shot did, in the
    // same frame with as many bottles.
    if (replayed.endFrame != tried.outcome.endFrame || replayed.bottlesLeft != tried.outcome.bottlesLeft) {
      deeper.failure = "turn " + std::to_string(turn) + ": the same shot played twice went two ways (not reproducible)";
    } else {
      ShotSearch next(run_, tokens_, settings_);
      deeper = next.search(turn + 1);
    }
    return toJson(deeper).dump();
  });
  // A dead child counts as an unsolved turn, so search goes on to the next candidate.
  if (!found[0]) {
    SearchResult lost;
    lost.failure = "turn " + std::to_string(turn + 1) + ": the search process died";
    return lost;
  }
  return searchResultFromJson(nlohmann::json::parse(*found[0]));
}

}  // namespace sg
