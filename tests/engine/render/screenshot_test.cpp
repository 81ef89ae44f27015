// Frames drawn by the software renderer, checked by the colour of pixels where the scene puts
// things. The sprites are plain squares written by the test, so the colours are known exactly.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/render/ImmediateLayer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "game/platform/log.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

constexpr int kWidth = 400, kHeight = 300;  // with a camera of size 5: 30 pixels per metre
constexpr std::uint32_t kBlue = 0x0000FF, kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

/// Draws in the immediate-mode layer through a doubling GUI matrix, and a gizmo line.
class OverlayDrawer : public Component {
 public:
  void onGUI() override {
    GUI::setMatrix(Matrix4::trs({}, 0, {2, 2, 1}));
    ImmediateLayer::drawRect({10, 10, 10, 10}, {1, 0, 1, 1});
    ImmediateLayer::drawSprite({0, 100, 10, 10}, "test/white", {0, 1, 0, 1});  // drawing 0..20, 200..220
    ImmediateLayer::drawText({130, 110, 60, 20}, "HH", 12, {1, 1, 1, 1});      // drawing 260..380, 220..260
    Gizmos::drawLine({-1, -2}, {1, -2}, {1, 1, 0, 1});                         // drawing y 210, x 170..230
  }
};

class ScreenshotTest : public RenderFixture {
 protected:
  ScreenshotTest() {
    content = std::filesystem::temp_directory_path() / ("slingshot-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content / "sprites/test");
    std::filesystem::create_directories(content / "fonts");
    std::filesystem::copy_file(std::filesystem::path(SLINGSHOT_CONTENT_DIR) / "fonts/DejaVuSans-Bold.ttf",
                               content / "fonts/DejaVuSans-Bold.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    writeSquare("red", "#FF0000");
    writeSquare("white", "#FFFFFF");
    engine.registry().add<OverlayDrawer>("OverlayDrawer");
    engine.setScreenSize(kWidth, kHeight);
    camera({0, 0}, 5).background = {0, 0, 1, 1};
  }
  ~ScreenshotTest() override {
    engine.setRender(nullptr);  // its textures belong to the target, which goes first
    std::filesystem::remove_all(content);
  }

  void writeSquare(const std::string& name, const std::string& fill) {
    std::ofstream(content / "sprites/test" / (name + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        << "<rect width='100' height='100' fill='" << fill << "'/></svg>";
  }
  SpriteRenderer& sprite(const std::string& name, Vec2 at, const std::string& layer = "Default") {
    SpriteRenderer& s = add<SpriteRenderer>(object(name, at));
    s.sprite = name;
    s.sortingLayerName = layer;
    return s;
  }
  /// Runs `frames` engine frames drawn on the offscreen target. With SLINGSHOT_KEEP_SHOTS set, the
  /// picture is also written to <test name>.png in the working directory, to look at.
  void draw(int frames = 1) {
    engine.setRender(std::make_unique<Renderer>(target.renderer(), AssetFiles(content)));
    for (int i = 0; i < frames; ++i) engine.runFrame(1.0f / 60);
    if (std::getenv("SLINGSHOT_KEEP_SHOTS"))
      target.savePng(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
  }
  /// The picture's pixel at drawing position (x, y), as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const { return pixelOf(target.surface(), x, y); }
  /// White pixels in [x0, x1) × [y0, y1).
  int whitePixels(int x0, int y0, int x1, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += pixel(x, y) == kWhite;
    return count;
  }
  static std::uint32_t pixelOf(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    Uint32 value = 0;
    std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
  }

  std::filesystem::path content;
  OffscreenTarget target{kWidth, kHeight};
};

TEST_F(ScreenshotTest, SpriteLineAndTextLandWhereTheSceneSaysAndTellTheScreenSize) {
  sprite("test/red", {-3, 0});  // 1 m square: drawing pixels 95..125 across, 135..165 down
  LineRenderer& line = add<LineRenderer>(object("line"));
  line.positions = {{1, -1}, {4, -1}};  // drawing y 180, x 230..320, 7.5 pixels either side
  line.width = 0.5f;
  line.color = {0, 1, 0, 1};
  GameObject& label = element(canvas(), "label", {150, 220}, {100, 60});  // drawing y 20..80
  Text& text = add<Text>(label);
  text.text = "HH";
  text.fontSize = 40;
  draw();
  EXPECT_EQ(engine.screenWidth(), kWidth);
  EXPECT_EQ(engine.screenHeight(), kHeight);
  EXPECT_EQ(pixel(110, 150), kRed);
  EXPECT_EQ(pixel(90, 150), kBlue);
  EXPECT_EQ(pixel(130, 150), kBlue);
  EXPECT_EQ(pixel(275, 180), kGreen);
  EXPECT_EQ(pixel(275, 174), kGreen);
  EXPECT_EQ(pixel(275, 190), kBlue);
  EXPECT_EQ(pixel(225, 180), kBlue);
  int white = whitePixels(150, 20, 250, 80);
  EXPECT_GT(white, 200) << "the glyphs of the text";
  EXPECT_EQ(whitePixels(0, 0, kWidth, kHeight), white) << "no white outside the label";
}

TEST_F(ScreenshotTest, APictureWithClearMarginsDrawsWhereTheWholePictureWouldAsSpriteFlippedSpriteAndMesh) {
  // Red in the left quarter only: the texture keeps that part alone.
  std::ofstream(content / "sprites/test/edge.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
      << "<rect width='25' height='100' fill='#FF0000'/></svg>";
  sprite("test/edge", {0, 0});                                      // drawing x 185..215, red 185..192
  sprite("test/edge", {3, 0}).flipX = true;                         // drawing x 275..305, red 298..305
  MeshRenderer& mesh = add<MeshRenderer>(object("mesh", {-3, 0}));  // drawing x 95..125, red 95..102
  mesh.sprite = "test/edge";
  mesh.color = {1, 1, 1, 1};
  mesh.vertices = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  mesh.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  draw();
  EXPECT_EQ(pixel(188, 150), kRed);
  EXPECT_EQ(pixel(200, 150), kBlue);
  EXPECT_EQ(pixel(302, 150), kRed);
  EXPECT_EQ(pixel(285, 150), kBlue);
  EXPECT_EQ(pixel(98, 150), kRed);
  EXPECT_EQ(pixel(115, 150), kBlue);
  EXPECT_EQ(pixel(188, 131), kBlue) << "no taller than the picture";
}

TEST_F(ScreenshotTest, AFormattedTextDrawsLabelAndValueAsOneCentredLine) {
  GameObject& label = element(canvas(), "label", {0, 200}, {kWidth, 60});  // drawing y 40..100
  Text& text = add<Text>(label);
  text.format = "Level {}";
  text.text = "12";
  text.fontSize = 30;
  draw();
  int left = kWidth, right = -1;
  for (int y = 40; y < 100; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (pixel(x, y) == kWhite) left = std::min(left, x), right = std::max(right, x);
  EXPECT_NEAR(left + right, kWidth, 4) << "centred as one line: " << left << ".." << right;
  EXPECT_GT(right - left, 120) << "both words drawn, \"Level\" and the number";
  EXPECT_EQ(text.text, "12") << "the value stays what code wrote";
}

TEST_F(ScreenshotTest, ParticlesDrawInTheWorldPassByTheirLayer) {
  ParticleRenderer& particles =
      add<ParticleRenderer>(object("particles", {2, 2}));  // its object's place does not matter
  particles.sprite = "test/red";
  particles.lifetime = 0;
  particles.sortingLayerName = "Foreground";
  particles.emit({-3, 0});  // a 1 m square: drawing pixels 95..125 across, 135..165 down
  sprite("test/white", {-3, 0});
  draw();
  EXPECT_EQ(pixel(110, 150), kRed) << "over the sprite on Default";
  EXPECT_EQ(pixel(90, 150), kBlue);
}

TEST_F(ScreenshotTest, LayersTintsMeshesAndTheCanvasScale) {
  sprite("test/white", {0.2f, 0}, "Foreground").color = {0, 1, 0, 1};  // made first, drawn last
  sprite("test/white", {0, 0}, "Background").color = {1, 0, 0, 1};
  MeshRenderer& mesh = add<MeshRenderer>(object("fragment", {-4, -3}));
  mesh.sprite = "test/white";
  mesh.vertices = {{0, 0}, {2, 0}, {0, 2}};
  mesh.uvs = {{0, 1}, {1, 1}, {0, 0}};
  mesh.color = {1, 1, 0, 1};
  // A reference of 200x150 doubles on this screen: a 20x20 image at the top right covers 40x40.
  GameObject& ui = canvas();
  ui.getComponent<Canvas>()->referenceResolution = {200, 150};
  GameObject& corner = element(ui, "corner", {0, 0}, {20, 20});
  corner.getComponent<RectTransform>()->anchor = {1, 1};
  corner.getComponent<RectTransform>()->pivot = {1, 1};
  add<Image>(corner).color = {1, 1, 1, 1};
  draw();
  EXPECT_EQ(pixel(200, 150), kGreen);
  EXPECT_EQ(pixel(188, 150), kRed);     // the red one shows left of the green one
  EXPECT_EQ(pixel(85, 225), 0xFFFF00);  // inside the triangle (-4..-2, -3..-1)
  EXPECT_EQ(pixel(115, 175), kBlue);    // past its long edge
  EXPECT_EQ(pixel(kWidth - 20, 20), kWhite);
  EXPECT_EQ(pixel(kWidth - 45, 20), kBlue);
}

/// Pixels that differ between two pictures of the same size and format.
int differingPixels(SDL_Surface* a, SDL_Surface* b) {
  int count = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      count += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 4,
                           static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 4, 4) != 0;
  return count;
}

// While the backdrop (the Background layer) stays still it comes from a kept picture: that must
// look exactly as the backdrop drawn straight, and a step of one of its sprites must show at once.
TEST_F(ScreenshotTest, AStillBackdropFromItsKeptPictureLooksAsDrawnStraightAndAStepShowsAtOnce) {
  GameObject& hill = sprite("test/red", {-4, -3}, "Background").gameObject();
  hill.setLocalScale({6, 3, 1});  // scaled, and over the left edge: drawing x -10..170, y 195..285
  sprite("test/white", {3, 1}, "Background").color = {1, 1, 1, 0.5f};  // blended
  sprite("test/white", {0, 0}).color = {0, 1, 0, 1};                   // in front of the backdrop
  engine.setRender(std::make_unique<Renderer>(target.renderer(), AssetFiles(content)));
  auto frameAt = [&](float x) {
    hill.setPosition({x, -3});
    engine.runFrame(1.0f / 60);
  };
  for (float x : {-4.5f, -4.2f, -4.0f}) frameAt(x);  // moving every frame: the last is drawn straight
  SurfaceHandle straight(SDL_DuplicateSurface(target.surface()));
  frameAt(-4);
  frameAt(-4);
  EXPECT_EQ(differingPixels(straight.get(), target.surface()), 0);
  EXPECT_EQ(pixel(200, 150), kGreen);
  frameAt(-3);  // drawing x 20..200
  EXPECT_EQ(pixel(10, 240), kBlue);
  EXPECT_EQ(pixel(185, 240), kRed);
  engine.setRender(nullptr);
}

TEST_F(ScreenshotTest, TheImmediateLayerAndGizmosDrawOverEverything) {
  sprite("test/red", {-5.8f, 4});  // under the rectangle
  add<OverlayDrawer>(object("overlay"));
  draw();
  EXPECT_EQ(pixel(30, 30), 0xFF00FF);
  EXPECT_EQ(pixel(38, 38), 0xFF00FF);
  EXPECT_EQ(pixel(15, 15), kRed);
  EXPECT_EQ(pixel(200, 210), 0xFFFF00);
  EXPECT_EQ(pixel(200, 214), kBlue);
  EXPECT_EQ(pixel(10, 210), kGreen);
  EXPECT_EQ(pixel(10, 225), kBlue);
  EXPECT_GT(whitePixels(260, 220, 380, 260), 100) << "text drawn at twice its size";
  EXPECT_EQ(whitePixels(0, 0, kWidth, kHeight), whitePixels(260, 220, 380, 260));
}

TEST_F(ScreenshotTest, MissingSpritesAndFontsAreReportedOnceByFileAndDrawNothing) {
  sprite("test/missing", {0, 0});
  GameObject& ui = canvas();
  for (int size : {20, 30}) {  // one font file, two sizes: still one report
    Text& text = add<Text>(element(ui, "label", {0, 0}, {100, 40}));
    text.text = "HH";
    text.font = "fonts/missing";
    text.fontSize = size;
  }
  std::size_t before = Log::lines().size();
  draw(3);
  ASSERT_EQ(Log::lines().size(), before + 2);
  for (const auto& [line, file] : {std::pair{Log::lines()[before], content / "test/missing.svg"},
                                   std::pair{Log::lines()[before + 1], content / "fonts/missing.ttf"}})
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_EQ(pixel(200, 150), kBlue);
  EXPECT_EQ(whitePixels(0, 0, kWidth, kHeight), 0);
}

TEST_F(ScreenshotTest, RenderScreenshotWritesThePictureAsPng) {
  sprite("test/red", {0, 0});
  std::filesystem::path file = content / "shot.png";
  renderScreenshot(engine.world(), kWidth, kHeight, file, content);
  SurfaceHandle loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  EXPECT_EQ(loaded->w, kWidth);
  EXPECT_EQ(pixelOf(loaded.get(), 200, 150), kRed);
  EXPECT_EQ(pixelOf(loaded.get(), 10, 10), kBlue);
  try {
    renderScreenshot(engine.world(), kWidth, kHeight, content / "no/such/folder/shot.png", content);
    FAIL() << "wrote into a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no/such/folder/shot.png"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace sg
