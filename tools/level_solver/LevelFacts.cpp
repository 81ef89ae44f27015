/*
 * Loads a level into a LevelRun, lets it run one frame and reads the facts from the live objects.
 * Tag searches give the counts, materials and width, while a walk down the object tree counts the
 * components that stand for mechanics. The run has to outlive these steps, since the searches look
 * at the scene it loaded. The summary later needs just the stored lists.
 */
#include "tools/level_solver/LevelFacts.h"

#include <algorithm>
#include <cmath>

#include "game/platform/drawing.h"
#include "game/world/Explodable.h"
#include "tools/level_solver/LevelRun.h"

namespace sg {

namespace {

/// Component types that make a mechanic, in the order the table lists them.
struct Mechanic {
  // Compared with typeName() as exact text, so a component type renamed in the game must be
  // renamed here too.
  const char* component;
  const char* name;
};
constexpr Mechanic Mechanics[] = {{"BrickBreak", "bursting blocks"},
                                  {"BrickRotate", "spinning planks"},
                                  {"MovingPlatform", "moving lids"},
                                  {"PigMove", "bottles on shelves"},
                                  {"Destroyer", "kill zones over pits"}};

/// Wider than this (metres from the slingshot) and the camera must pan to show the level up close.
constexpr float OneScreen = 18;

void addOnce(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

/// "bricks/wood_block" -> "wood"
std::string materialOf(const std::string& sprite) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept; without
  // an underscore the next line keeps it whole as well.
  std::string name = sprite.substr(sprite.rfind('/') + 1);
  return name.substr(0, name.find('_'));
}

// Adds to counts, whose entries run parallel to Mechanics, for the object and then its children.
// Components are counted, not objects, so two of one type on an object count twice.
void collect(const GameObject& object, std::vector<int>& counts) {
  for (const Ref<Component>& component : object.components())
    for (std::size_t m = 0; m < std::size(Mechanics); ++m)
      if (component->typeName() == Mechanics[m].component) ++counts[m];
  for (int i = 0; i < object.childCount(); ++i) collect(*object.child(i), counts);
}

}  // namespace

LevelFacts LevelFacts::of(const std::filesystem::path& content, int level) {
  LevelRun run(content, level, 1);
  run.frames(1);
  LevelFacts facts;
  facts.level = level;
  facts.balls = static_cast<int>(run.birds().size());
  facts.bottles = static_cast<int>(run.bottles().size());
  float slingshotX = run.slingshot()->position().x;
  // Holds bricks alone while materials are gathered; the bottles join afterwards, because they
  // count for the width but not for the materials.
  std::vector<Ref<GameObject>> targets = Scene::findWithTag("Brick");
  for (const Ref<GameObject>& brick : targets)
    if (Ref<SpriteRenderer> picture = brick->getComponent<SpriteRenderer>())
      addOnce(facts.materials, materialOf(picture->sprite));
  for (const Ref<GameObject>& bottle : run.bottles()) targets.push_back(bottle);
  // The distance is horizontal and ignores the side: with the slingshot at x = -5, a brick at 15
  // gives 20, which is over OneScreen and makes the level "wide".
  for (const Ref<GameObject>& target : targets)
    facts.width = std::max(facts.width, std::abs(target->position().x - slingshotX));

  std::vector<int> counts(std::size(Mechanics), 0);
  for (GameObject* root : run.engine().world().roots()) collect(*root, counts);
  for (std::size_t m = 0; m < std::size(Mechanics); ++m) {
    // Every level has one kill zone under the whole world; more guard pits.
    bool used = std::string(Mechanics[m].component) == "Destroyer" ? counts[m] > 1 : counts[m] > 0;
    if (used) facts.mechanics.push_back(Mechanics[m].name);
  }
  // Bricks that break into pieces cut in advance, or cut when they break.
  for (const Ref<GameObject>& brick : Scene::findWithTag("Brick"))
    if (Ref<Explodable> breaks = brick->getComponent<Explodable>()) {
      // Ready-made fragments win over the run-time flag for a single brick, but a level whose
      // bricks differ can list both.
      if (!breaks->fragments.empty()) {
        addOnce(facts.mechanics, "baked fragments");
      } else if (breaks->allowRuntimeFragmentation) {
        addOnce(facts.mechanics, "run-time fragments");
      }
    }
  if (facts.width > OneScreen) facts.mechanics.push_back("wide");
  return facts;
}

std::string LevelFacts::summary() const {
  std::string text;
  for (const std::string& m : materials) text += (text.empty() ? "" : ", ") + m;
  std::string tricks;
  for (const std::string& m : mechanics) tricks += (tricks.empty() ? "" : ", ") + m;
  if (!tricks.empty()) text += (text.empty() ? "" : "; ") + tricks;
  return text.empty() ? "-" : text;
}

}  // namespace sg
