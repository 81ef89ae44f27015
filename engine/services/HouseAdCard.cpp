/*
 * Builds an ad card out of scene objects, animates it by elapsed time and reports once how it
 * ended. open() stores the setup before build() reads it, and build() keeps references to the
 * parts that animate() changes later. Each tick either ends a finished video or redraws the card,
 * then handles Escape. Button presses arrive through operations registered by name, and all the
 * ways to close meet in end(), where ended_ lets only the first one through.
 */
#include "engine/services/HouseAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/platform/drawing.h"

namespace sg {

namespace {
constexpr const char* kComponent = "HouseAdCard";
constexpr std::int32_t kCanvasOrder = 1000;  // above every scene canvas
constexpr Color kOutline{0.231f, 0.137f, 0.078f, 1};
constexpr Color kShade{0.09f, 0.06f, 0.04f, 0.78f};
constexpr Color kGold{1.0f, 0.82f, 0.25f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Vec2 kCardSize{780, 560};
constexpr Vec2 kPictureSize{680, 300};
constexpr float kPictureY = 70;
constexpr float kActorSize = 96;
constexpr float kHopHeight = 110;
constexpr int kHops = 4;

Ref<GameObject> child(const Ref<GameObject>& parent, std::string name) {
  Ref<GameObject> made = Scene::createObject(std::move(name));
  made->setParent(parent, false);
  return made;
}

Ref<GameObject> element(const Ref<GameObject>& parent, std::string name, Vec2 position, Vec2 size) {
  Ref<GameObject> made = child(parent, std::move(name));
  made->setLocalPosition(Vec3(position));
  made->addComponent<RectTransform>()->size = size;
  return made;
}

void picture(const Ref<GameObject>& on, const std::string& sprite, Color color = kWhite) {
  Ref<Image> image = on->addComponent<Image>();
  image->sprite = sprite;
  image->color = color;
}

void label(const Ref<GameObject>& on, const std::string& text, int size, Color color, bool outline) {
  Ref<Text> shown = on->addComponent<Text>();
  shown->text = text;
  shown->fontSize = size;
  shown->color = color;
  shown->outline = outline;
}

// The press is bound by component and operation name, so the operation must match a name given in
// registerHouseAdCard, and card must be the object that carries the HouseAdCard.
void button(const Ref<GameObject>& on, const Ref<GameObject>& card, const char* operation) {
  on->addComponent<Button>()->onClick.push_back({card, kComponent, operation, std::nullopt});
}

Ref<GameObject> wideButton(const Ref<GameObject>& parent, const Ref<GameObject>& card, const char* name, Vec2 position,
                           const std::string& text, const char* operation, Color tint) {
  Ref<GameObject> made = element(parent, name, position, {260, 80});
  picture(made, "ui/button_wide", tint);
  button(made, card, operation);
  label(element(made, "Label", {0, 4}, {240, 60}), text, 30, kWhite, true);
  return made;
}
}  // namespace

Ref<HouseAdCard> HouseAdCard::open(Setup setup) {
  Ref<GameObject> root = Scene::createObject("HouseAd");
  Scene::keepAcrossLoads(root);
  root->addComponent<Canvas>()->sortingOrder = kCanvasOrder;
  Ref<HouseAdCard> card = root->addComponent<HouseAdCard>();
  card->setup_ = std::move(setup);
  card->build();
  return card;
}

void HouseAdCard::build() {
  Ref<GameObject> root = object();
  // The shade covers the whole screen and takes every press that misses the card's buttons.
  picture(child(root, "Shade"), "", kShade);
  Ref<GameObject> card = element(root, "Card", {}, kCardSize);
  picture(card, "ui/panel_wide");
  const HouseAd& ad = setup_.ad;
  Ref<GameObject> stage = element(card, "Picture", {0, kPictureY}, kPictureSize);
  picture(stage, ad.picture);
  label(element(card, "Title", {0, -112}, {700, 56}), ad.title, 40, kOutline, false);
  label(element(card, "Message", {0, -160}, {700, 40}), ad.message, 24, kOutline, false);
  bool video = setup_.kind == AdKind::RewardedVideo;
  // Beside a Finish button the link moves left: centres at -150 and 150 with buttons 260 wide
  // leave a gap of 40. Alone it sits in the middle.
  wideButton(card, root, "Link", {video && setup_.finishButton ? -150.0f : 0.0f, -224}, ad.linkLabel, "Follow", kWhite);
  if (video && setup_.finishButton)
    wideButton(card, root, "Finish", {150, -224}, "Finish", "Finish", {0.8f, 0.6f, 1, 1});
  // Centred 30 units in from the card's top right corner, at (360, 250), so the 80 unit button
  // overhangs both edges by 10.
  close_ = element(card, "Close", {kCardSize.x / 2 - 30, kCardSize.y / 2 - 30}, {80, 80});
  picture(close_, "ui/close");
  button(close_, root, "Close");
  Ref<GameObject> badge = element(card, "Badge", {-kCardSize.x / 2 + 150, kCardSize.y / 2 - 30}, {260, 40});
  // A video's badge starts empty because animate() writes the countdown into it.
  label(badge, video ? "" : "Advertisement", 24, kOutline, false);
  if (video) {
    countdown_ = badge;
    Ref<GameObject> bar =
        element(card, "Progress", {-kPictureSize.x / 2, kPictureY - kPictureSize.y / 2 - 14}, {kPictureSize.x, 12});
    // With the pivot on the left edge, scaling x from 0 to 1 makes the bar grow rightwards from
    // the picture's left side.
    bar->getComponent<RectTransform>()->pivot = {0, 0.5f};
    picture(bar, "", kGold);
    progress_ = bar;
    if (!ad.actor.empty()) {
      actor_ = element(stage, "Actor", {}, {kActorSize, kActorSize});
      picture(actor_, ad.actor);
    }
  }
  // Puts the card in its state for zero elapsed time before the first tick; an interstitial with a
  // delay starts with its close button hidden.
  animate();
}

void HouseAdCard::tick(float realSeconds, bool escapePressed) {
  if (ended_) return;
  elapsed += realSeconds;
  bool video = setup_.kind == AdKind::RewardedVideo;
  // Returns before animate(), because end() has destroyed the card's objects and may have run the
  // owner's callback.
  if (video && elapsed >= setup_.videoSeconds) return end(true);
  animate();
  // Runs after animate(), so Escape already works in the tick that reveals an interstitial's close
  // button. A video's close button is never hidden.
  if (escapePressed && close_->activeSelf()) Close();
}

void HouseAdCard::animate() {
  if (setup_.kind == AdKind::Interstitial) {
    close_->setActive(elapsed >= setup_.closeButtonSeconds);
    return;
  }
  // Keeps the division below defined when the video's length is zero.
  float length = std::max(setup_.videoSeconds, 0.001f);
  float done = std::clamp(elapsed / length, 0.0f, 1.0f);
  // Rounding up keeps the last second at 1 until it is over: 5 seconds with 1.2 elapsed leaves 3.8
  // and shows 4.
  int left = static_cast<int>(std::ceil(setup_.videoSeconds - elapsed));
  countdown_->getComponent<Text>()->text = "Reward in " + std::to_string(std::max(left, 0)) + " s";
  progress_->setLocalScale({done, 1, 1});
  if (!actor_) return;
  // The actor hops across the stage, turning as it rolls.
  float x = (done - 0.5f) * (kPictureSize.x - kActorSize);
  // Each half wave of the sine is one hop, and the absolute value turns the negative halves
  // upwards. With 4 hops the first peak is at done = 1/8 and the first landing at 1/4.
  float hop = std::abs(std::sin(done * kHops * 3.14159265f));
  // On landing the centre is at -150 + 48 + 20 = -82; at the peak it is 110 higher, at 28.
  actor_->setLocalPosition({x, -kPictureSize.y / 2 + kActorSize / 2 + 20 + hop * kHopHeight, 0});
  // Two full turns over the whole video; the sign is opposite to the direction of travel.
  actor_->setLocalRotation(-done * 720);
}

void HouseAdCard::Close() { end(false); }

// Leaves the card open and the clock running, so a followed link neither ends the ad nor affects
// the reward.
void HouseAdCard::Follow() {
  if (!ended_ && setup_.followLink) setup_.followLink();
}

void HouseAdCard::Finish() {
  // An interstitial has nothing to finish, so the operation does nothing there.
  if (setup_.kind == AdKind::RewardedVideo) end(true);
}

void HouseAdCard::end(bool watched) {
  if (ended_) return;
  // Set before the callback, so a Close, Finish or tick made from inside it returns at once.
  ended_ = true;
  Scene::destroy(object());
  // Comes last, after the card's removal has been requested, and nothing here touches the card's
  // members afterwards.
  if (setup_.closed) setup_.closed(watched);
}

// The operation names must stay equal to the strings that build() hands to its buttons.
void registerHouseAdCard(ComponentRegistry& registry) {
  registry.add<HouseAdCard>(kComponent)
      .runtime("elapsed", &HouseAdCard::elapsed)
      .operation("Close", &HouseAdCard::Close)
      .operation("Follow", &HouseAdCard::Follow)
      .operation("Finish", &HouseAdCard::Finish);
}

}  // namespace sg
