/*
 * Describes the drawing components to the registry: each is added under a name, and its members
 * are bound to names through member pointers. The one public function runs two groups, world
 * renderers with the camera and then interface components with animation. World renderers also
 * pass through a shared helper that adds their sorting members, and a codec here teaches the field
 * system the trail's point type.
 */
#include "engine/render/RenderComponents.h"

#include "engine/scene/FieldCodecs.h"
#include "game/platform/drawing.h"

namespace sg {

// TrailRenderer's points are a list of a nested struct, which needs its own codec. The
// specialisation stands ahead of the registration code because it must be declared before anything
// instantiates the codec for this type.
template <>
struct FieldCodec<TrailRenderer::Point> {
  // Visits a point as a structure with two named members, each handed on to the archive by its own
  // callback. A member added to Point has to be listed here too, or the archive never sees it.
  static void visit(FieldArchive& a, TrailRenderer::Point& point) {
    a.structure([&](const auto& member) {
      member("position", [&] { a.value(point.position); });
      member("born", [&] { a.value(point.born); });
    });
  }
};

namespace {
// Every world renderer has a sorting layer and an order in it.
template <class T>
void sorting(ComponentTypeBuilder<T> builder) {
  // Takes the finished builder chain of any renderer type, so the two names are spelled once; T
  // needs both members under exactly these identifiers.
  builder.field("sortingLayerName", &T::sortingLayerName).field("sortingOrder", &T::sortingOrder);
}

void registerWorldRenderers(ComponentRegistry& registry) {
  sorting(registry.add<SpriteRenderer>("SpriteRenderer")
              .asset("sprite", &SpriteRenderer::sprite, AssetKind::Sprite)
              .field("flipX", &SpriteRenderer::flipX)
              .field("flipY", &SpriteRenderer::flipY)
              .field("color", &SpriteRenderer::color));
  sorting(registry.add<LineRenderer>("LineRenderer")
              .field("positions", &LineRenderer::positions)
              .field("width", &LineRenderer::width)
              .field("color", &LineRenderer::color)
              .field("startGap", &LineRenderer::startGap));
  // The first three are settings; the points pile up as the trail moves, so they are registered as
  // runtime state instead of as a field.
  sorting(registry.add<TrailRenderer>("TrailRenderer")
              .field("time", &TrailRenderer::time)
              .field("width", &TrailRenderer::width)
              .field("color", &TrailRenderer::color)
              .runtime("points", &TrailRenderer::points));
  sorting(registry.add<ParticleRenderer>("ParticleRenderer")
              .asset("sprite", &ParticleRenderer::sprite, AssetKind::Sprite)
              .field("color", &ParticleRenderer::color)
              .field("capacity", &ParticleRenderer::capacity)
              .field("lifetime", &ParticleRenderer::lifetime)
              .field("speed", &ParticleRenderer::speed)
              .field("drag", &ParticleRenderer::drag)
              .field("acceleration", &ParticleRenderer::acceleration)
              .field("startScale", &ParticleRenderer::startScale)
              .field("endScale", &ParticleRenderer::endScale)
              .field("scaleSpread", &ParticleRenderer::scaleSpread)
              .field("fadeFrom", &ParticleRenderer::fadeFrom)
              .field("spin", &ParticleRenderer::spin));
  sorting(registry.add<MeshRenderer>("MeshRenderer")
              .asset("sprite", &MeshRenderer::sprite, AssetKind::Sprite)
              .field("vertices", &MeshRenderer::vertices)
              .field("uvs", &MeshRenderer::uvs)
              .field("color", &MeshRenderer::color));
  // The camera is not wrapped in the sorting helper: it is looked through, not drawn in a layer.
  registry.add<Camera>("Camera")
      .field("orthographicSize", &Camera::orthographicSize)
      .field("background", &Camera::background);
}

void registerInterface(ComponentRegistry& registry) {
  // Canvases have an order among themselves but no sorting layer, so this order is registered
  // directly and not by the helper.
  registry.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortingOrder", &Canvas::sortingOrder);
  registry.add<RectTransform>("RectTransform")
      .field("anchor", &RectTransform::anchor)
      .field("pivot", &RectTransform::pivot)
      .field("size", &RectTransform::size);
  registry.add<Image>("Image")
      .asset("sprite", &Image::sprite, AssetKind::Sprite)
      .field("color", &Image::color)
      .field("preserveAspect", &Image::preserveAspect);
  // The font is an asset of kind Font, unlike the sprites elsewhere, and the alignment is
  // registered with a name for each choice.
  registry.add<Text>("Text")
      .field("text", &Text::text)
      .asset("font", &Text::font, AssetKind::Font)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .enumeration("alignment", &Text::alignment, {"Left", "Center", "Right"})
      .field("outline", &Text::outline)
      .field("format", &Text::format);
  registry.add<Button>("Button").field("onClick", &Button::onClick).field("interactable", &Button::interactable);
  // Settings come first, then the playback state as runtime members, and play as an operation,
  // since it is a method and not a value.
  registry.add<Animation>("Animation")
      .field("keys", &Animation::keys)
      .field("playAutomatically", &Animation::playAutomatically)
      .field("loop", &Animation::loop)
      .runtime("playing", &Animation::playing)
      .runtime("elapsed", &Animation::elapsed)
      .operation("play", &Animation::play);
}
}  // namespace

void registerRenderComponents(ComponentRegistry& registry) {
  registerWorldRenderers(registry);
  registerInterface(registry);
}

}  // namespace sg
