/*
 * Wraps an engine with one loaded level and offers the few actions and observations a player has.
 * Input goes in through act and takes effect as frames advances the game by fixed steps; the other
 * methods look at the game's own objects and saved record. Those are reached through process-wide
 * names such as GameManager::instance, not through engine_, so the answers belong to whichever
 * level is registered there.
 */
#include "tools/level_solver/LevelRun.h"

#include "engine/input/ScriptedInput.h"
#include "engine/render/ButtonInput.h"
#include "engine/setup/GameEngine.h"
#include "game/level/GameManager.h"
#include "game/menus/ProgressKeys.h"
#include "game/platform/prefs.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

LevelRun::LevelRun(const std::filesystem::path& content, int level, std::uint64_t seed, int width, int height)
    : level_(level), seed_(seed) {
  GameEngineOptions options;
  options.contentDir = content;
  options.seed = seed;
  options.recordInMemory = true;
  engine_ = makeGameEngine(options);
  engine_->setScreenSize(width, height);
  // Starts with an empty script that act extends later. The plain pointer is taken before the move
  // below, because ownership then passes to the engine and input would be null.
  auto input = ScriptedInput::fromJson(R"({"events": []})", "level " + std::to_string(level));
  input_ = input.get();
  // Presses reach the interface's buttons as they do in the app's headless run.
  engine_->setInput(std::make_unique<ButtonInput>(std::move(input)));
  engine_->loadSceneNow(std::to_string(level));
}

LevelRun::~LevelRun() = default;

long LevelRun::frame() const { return engine_->clock().frame; }

void LevelRun::frames(int count) {
  for (int i = 0; i < count; ++i) engine_->runFrame(FrameTime);
}

// Events are kept one by one in a flat list: a call with three and then one with two leave five
// entries. They are stored after the parse, so a script that fails to parse leaves the record as
// it was.
void LevelRun::act(const nlohmann::json& events) {
  nlohmann::json script = {{"events", events}};
  // Parsed from the text a solution file holds, so the game sees exactly what a replay gives it.
  input_->append(InputScript::parse(script.dump(), "level " + std::to_string(level_) + " input"));
  for (const auto& event : events) events_.push_back(event);
}

// The checks go from the outside in, so no handle is followed before it has been tested. An idle
// slingshot is not enough, as it may have no bird yet.
bool LevelRun::readyToShoot() const {
  Ref<GameManager> level = GameManager::instance;
  if (!level || GameManager::CurrentGameState != GameState::Playing) return false;
  const Ref<SlingShot>& slingshot = level->slingshot;
  return slingshot && slingshot->enabled() && slingshot->slingshotState == SlingshotState::Idle &&
         slingshot->BirdToThrow;
}

bool LevelRun::winShown() const {
  Ref<GameManager> level = GameManager::instance;
  return level && level->WinPanel && level->WinPanel->activeSelf();
}

bool LevelRun::lossShown() const {
  Ref<GameManager> level = GameManager::instance;
  return level && level->LossPanel && level->LossPanel->activeSelf();
}

int LevelRun::stars() const { return Prefs::getInt(ProgressKeys::levelStar(level_)); }

std::vector<Ref<GameObject>> LevelRun::bottles() const { return Scene::findWithTag("Pig"); }

std::vector<Ref<GameObject>> LevelRun::birds() const { return Scene::findWithTag("Bird"); }

// Needs a registered level with a slingshot, which it does not check. Band ends at x = 1 and x = 3
// give 2.
Vec2 LevelRun::restPoint() const {
  const SlingShot& slingshot = *GameManager::instance->slingshot;
  return ((slingshot.LeftSlingshotOrigin->position() + slingshot.RightSlingshotOrigin->position()) * 0.5f).xy();
}

Ref<GameObject> LevelRun::slingshot() const { return GameManager::instance->slingshot->gameObject().self(); }

Ref<GameObject> LevelRun::birdInSlingshot() const {
  Ref<GameManager> level = GameManager::instance;
  return level && level->slingshot ? level->slingshot->BirdToThrow : Ref<GameObject>();
}

}  // namespace sg
