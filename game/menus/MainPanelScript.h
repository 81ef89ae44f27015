#pragma once
// The main menu's buttons: the sound switch, share, starting an open level, opening the desert
// world's map once that world is open, and quitting.

#include <string>
#include <vector>

#include "game/platform/scene.h"

namespace sg {

class MainPanelScript : public Component {
 public:
  static constexpr const char* ShareMessage = "Check Out this cool game!";
  static constexpr const char* ShareContentType = "text/html";
  static constexpr const char* ShareChooserTitle = "Select sharing app";

  Ref<GameObject> DesertWorldLock;      ///< while active, the desert world cannot be opened
  Ref<GameObject> MissionPanel;         ///< the world selection panel
  Ref<GameObject> DesertWorldPanel;     ///< the desert world's map
  std::vector<Ref<GameObject>> LockBg;  ///< entry k: the lock of level k + 1, both worlds
  Ref<GameObject> SoundImage;           ///< the sound button's picture
  std::string soundOn, soundOff;

  void start() override;

  void Share();
  void gamePlay(int levelNum);
  void desertLock();
  void Quit();
  void OnSoundButtonClicked();

 private:
  void showSound(const std::string& sprite, int value);
};

}  // namespace sg
