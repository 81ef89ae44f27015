/*
 * Ties the menu component classes to the names they are registered under, along with their fields,
 * sprite assets and operations. The three helpers split the work by area, and
 * registerMenuComponents() runs them on the one registry it is given. A ButtonBinding names its
 * component and operation as strings, so a name changed here must change in the bindings that use
 * it as well.
 */
#include "game/menus/MenuComponents.h"

#include "game/menus/DesertWorldScript.h"
#include "game/menus/ForestWorldLevelScript.h"
#include "game/menus/LevelButtonLabel.h"
#include "game/menus/MainPanelScript.h"
#include "game/menus/MapPages.h"
#include "game/menus/MenuReturn.h"
#include "game/menus/MissionPanel.h"
#include "game/menus/PanelKeys.h"
#include "game/menus/PanelSwitch.h"
#include "game/menus/ReturnToWorldMap.h"
#include "game/menus/ShareSettings.h"

namespace sg {

namespace {
// The operations are the methods a button can call by name. start() is left out because it
// overrides a Component method, and showSound() because it is a private helper.
void mainPanel(ComponentRegistry& registry) {
  registry.add<MainPanelScript>("MainPanelScript")
      .field("DesertWorldLock", &MainPanelScript::DesertWorldLock)
      .field("MissionPanel", &MainPanelScript::MissionPanel)
      .field("DesertWorldPanel", &MainPanelScript::DesertWorldPanel)
      .field("LockBg", &MainPanelScript::LockBg)
      .field("SoundImage", &MainPanelScript::SoundImage)
      .asset("soundOn", &MainPanelScript::soundOn, AssetKind::Sprite)
      .asset("soundOff", &MainPanelScript::soundOff, AssetKind::Sprite)
      .operation("Share", &MainPanelScript::Share)
      .operation("gamePlay", &MainPanelScript::gamePlay)
      .operation("desertLock", &MainPanelScript::desertLock)
      .operation("Quit", &MainPanelScript::Quit)
      .operation("OnSoundButtonClicked", &MainPanelScript::OnSoundButtonClicked);
  // No operation is registered here: the panel does its work in start() and has no method for a
  // button to call.
  registry.add<MissionPanel>("MissionPanel").field("desertWorld", &MissionPanel::desertWorld);
  registry.add<ShareSettings>("ShareSettings").field("link", &ShareSettings::link);
}

// The two world scripts register the same set of members, except that the forest calls its list
// totalLevels and the desert calls it levels.
void worldMaps(ComponentRegistry& registry) {
  registry.add<ForestWorldLevelScript>("ForestWorldLevelScript")
      .field("totalLevels", &ForestWorldLevelScript::totalLevels)
      .field("one", &ForestWorldLevelScript::one)
      .field("two", &ForestWorldLevelScript::two)
      .asset("markedSprite", &ForestWorldLevelScript::markedSprite, AssetKind::Sprite)
      .field("levelStar", &ForestWorldLevelScript::levelStar);
  registry.add<DesertWorldScript>("DesertWorldScript")
      .field("levels", &DesertWorldScript::levels)
      .field("one", &DesertWorldScript::one)
      .field("two", &DesertWorldScript::two)
      .asset("markedSprite", &DesertWorldScript::markedSprite, AssetKind::Sprite)
      .field("levelStar", &DesertWorldScript::levelStar);
  // showPageHolding() is not an operation, since it is called from code, by ReturnToWorldMap, with
  // a position worked out there.
  registry.add<MapPages>("MapPages")
      .field("pages", &MapPages::pages)
      .field("previous", &MapPages::previous)
      .field("next", &MapPages::next)
      .field("label", &MapPages::label)
      .operation("NextPage", &MapPages::NextPage)
      .operation("PreviousPage", &MapPages::PreviousPage);
  registry.add<LevelButtonLabel>("LevelButtonLabel");
  // The level goes through runtime() and not field(), as its value comes from leavingLevel() while
  // the game runs.
  registry.add<MenuReturn>("MenuReturn").runtime("level", &MenuReturn::level);
  registry.add<ReturnToWorldMap>("ReturnToWorldMap")
      .field("mainPanel", &ReturnToWorldMap::mainPanel)
      .field("missionPanel", &ReturnToWorldMap::missionPanel)
      .field("forestMap", &ReturnToWorldMap::forestMap)
      .field("desertMap", &ReturnToWorldMap::desertMap);
}

// PanelSwitch offers an operation for buttons to call. PanelKeys works the other way round: it
// holds references to buttons and presses them.
void panels(ComponentRegistry& registry) {
  registry.add<PanelSwitch>("PanelSwitch")
      .field("show", &PanelSwitch::show)
      .field("hide", &PanelSwitch::hide)
      .operation("Switch", &PanelSwitch::Switch);
  registry.add<PanelKeys>("PanelKeys")
      .field("back", &PanelKeys::back)
      .field("confirm", &PanelKeys::confirm)
      .field("previous", &PanelKeys::previous)
      .field("next", &PanelKeys::next);
}
}  // namespace

void registerMenuComponents(ComponentRegistry& registry) {
  mainPanel(registry);
  worldMaps(registry);
  panels(registry);
}

}  // namespace sg
