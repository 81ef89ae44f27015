/*
 * Lays the canvases out anew on each draw and paints the elements in list order, so later ones
 * cover earlier ones. Rectangles are worked out in reference pixels, and Placement::ofRect takes
 * them to the surface through the element's toScreen map. draw must store height_ first, since
 * both helpers pass it on.
 */
#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ButtonLook.h"

namespace sg {

void CanvasPass::draw(const World& world, int width, int height) {
  height_ = height;
  layout_.build(world, width, height);
  for (const UiElement& element : layout_.elements()) {
    if (auto image = element.object->getComponent<Image>(); image && image->enabled()) drawImage(*image, element);
    if (auto text = element.object->getComponent<Text>(); text && text->enabled()) drawText(*text, element);
  }
}

void CanvasPass::drawImage(const Image& image, const UiElement& element) {
  const SpriteTexture* texture = image.sprite.empty() ? &textures_.white() : textures_.sprite(image.sprite);
  if (!texture) return;
  Vec2 min = element.min, max = element.max;
  if (image.preserveAspect && texture->width > 0 && texture->height > 0) {
    Vec2 size = max - min;
    // The smaller ratio fits the whole picture: a 100×50 texture in a 200×200 frame gets min(2, 4)
    // = 2, so it shows at 200×100 with 50 spare above and below.
    float fit = std::min(size.x / texture->width, size.y / texture->height);
    Vec2 shown{texture->width * fit, texture->height * fit};
    min = min + (size - shown) * 0.5f;
    max = min + shown;
  }
  Color look = ButtonLook::tintOf(*element.object);
  Color tint{image.color.r * look.r, image.color.g * look.g, image.color.b * look.b, image.color.a * look.a};
  auto [from, to] = texture->placedArea(min, max);
  painter_.texture(texture->texture, Placement::ofRect(element.toScreen, from, to, height_), tint, element.alpha,
                   texture->opaque);
}

void CanvasPass::drawText(const Text& text, const UiElement& element) {
  float scale = element.canvasScale;
  // Text is rendered at canvas scale, so size 20 at scale 1.5 becomes 30 pixels. The object's own
  // scale is not included and stretches the finished texture instead. The lower limits keep tiny
  // canvases from asking for a zero font size.
  TextStyle style{text.font, std::max(1, static_cast<int>(std::lround(text.fontSize * scale))), text.outline,
                  std::max(0, static_cast<int>((element.max.x - element.min.x) * scale)), text.alignment};
  const TextTexture* rendered = texts_.text(text.shown(), style);
  if (!rendered) return;
  // The texture's pixels are screen pixels; the element frame counts reference pixels.
  Vec2 size{rendered->width / scale, rendered->height / scale};
  Vec2 min{alignedStart(text.alignment, element.min.x, element.max.x, size.x),
           (element.min.y + element.max.y - size.y) / 2};
  if (rendered->outline) {
    Vec2 grow = Vec2{1, 1} * (rendered->outlinePixels / scale);
    // Drawn before the fill so that the fill covers it. The white tint keeps the outline's own
    // colours, and only the text's alpha fades it.
    painter_.texture(rendered->outline, Placement::ofRect(element.toScreen, min - grow, min + size + grow, height_),
                     {1, 1, 1, text.color.a}, element.alpha);
  }
  painter_.texture(rendered->fill, Placement::ofRect(element.toScreen, min, min + size, height_), text.color,
                   element.alpha);
}

}  // namespace sg
