/*
 * Draws one frame of the world: the sorted list is collected, its leading Background sprites go to
 * the backdrop cache together with the background colour, and the remaining renderers are drawn
 * one by one on top. Each kind of renderer turns its world geometry into drawing pixels through
 * the frame's mapping, then hands a texture copy or triangles to the painter. The mapping, the
 * time and the working buffers are members shared by these steps, so a renderer's geometry must be
 * handed over before the next one is processed.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/render/AnimationPose.h"
#include "engine/render/RendererStrips.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TrailPath.h"
#include "engine/render/UvClip.h"

namespace sg {

namespace {
constexpr float kSpritePixelsPerMetre = 100;

/// Whether a box of `size` turned any way around `center` (drawing pixels) can touch the surface.
bool mayShow(Vec2 center, Vec2 size, const ScreenMapping& mapping) {
  // Half the diagonal is the farthest a corner can lie from the centre: a 300×400 box reaches 250
  // pixels. The test may keep a box that just misses the surface but does not drop one that
  // touches it.
  float reach = 0.5f * std::hypot(size.x, size.y);
  return center.x + reach >= 0 && center.x - reach <= mapping.width && center.y + reach >= 0 &&
         center.y - reach <= mapping.height;
}

/// Whether the bounding box of `vertices` (drawing pixels) touches the surface.
bool mayShow(const std::vector<SDL_Vertex>& vertices, const ScreenMapping& mapping) {
  // The bounds start inverted, so an empty list fails the first comparison and counts as not
  // showing.
  constexpr float kFar = std::numeric_limits<float>::max();
  float left = kFar, right = -kFar, top = kFar, bottom = -kFar;
  for (const SDL_Vertex& v : vertices) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  return left <= mapping.width && right >= 0 && top <= mapping.height && bottom >= 0;
}
}  // namespace

void WorldPass::draw(const World& world, const ScreenMapping& mapping, Color background, float now) {
  // Set before anything is drawn, because placed and the drawOne overloads read both.
  mapping_ = mapping;
  now_ = now;
  list_.collect(world);
  const auto& renderers = list_.renderers();
  backdrop_.clear();
  // The counted entries all hold a SpriteRenderer, so std::get cannot throw here. Sprites without
  // a texture or off the surface are left out.
  for (std::size_t i = 0; i < list_.backdropCount(); ++i)
    if (auto copy = placed(*std::get<SpriteRenderer*>(renderers[i]))) backdrop_.push_back(*copy);
  backdropCache_.draw(background, backdrop_, mapping.width, mapping.height);
  for (std::size_t i = list_.backdropCount(); i < renderers.size(); ++i)
    std::visit([this](auto* r) { drawOne(*r); }, renderers[i]);
}

void WorldPass::drawOne(SpriteRenderer& sprite) {
  if (auto copy = placed(sprite)) painter_.texture(*copy);
}

std::optional<TextureCopy> WorldPass::placed(SpriteRenderer& sprite) {
  const SpriteTexture* texture = textures_.sprite(sprite.sprite);
  if (!texture) return std::nullopt;
  const GameObject& object = sprite.gameObject();
  AnimationPose pose = AnimationPose::of(object);
  Vec3 scale = object.lossyScale();
  // Applied right to left: scale, then rotate, then move. The animation pose adds to the object's
  // rotation and multiplies its scale.
  Affine2D placed = Affine2D::translation(object.position().xy()) *
                    Affine2D::rotation(object.rotation() + pose.rotation) *
                    Affine2D::scaling(scale.x * pose.scale.x, scale.y * pose.scale.y);
  // Half the picture's size in metres, so it is centred on the object: 200 pixels wide gives 1
  // metre either side.
  Vec2 half{texture->width / kSpritePixelsPerMetre / 2, texture->height / kSpritePixelsPerMetre / 2};
  auto [min, max] = texture->placedArea(half * -1, half);
  // A flipped picture's part lies mirrored about the picture's centre.
  if (sprite.flipX) std::tie(min.x, max.x) = std::pair{-max.x, -min.x};
  // As for x, a part from -1 to 0.5 becomes -0.5 to 1. The pair holds both new values before
  // either is assigned, so the swap does not read an overwritten one.
  if (sprite.flipY) std::tie(min.y, max.y) = std::pair{-max.y, -min.y};
  Placement placement = Placement::ofRect(mapping_.screenFromWorld() * placed, min, max, mapping_.height);
  // A horizontal flip already in the placement and the sprite's own cancel each other out.
  placement.flipX = placement.flipX != sprite.flipX;
  placement.flipY = sprite.flipY;
  if (!mayShow(placement.center, placement.size, mapping_)) return std::nullopt;
  return Painter::copyOf(texture->texture, placement, sprite.color, pose.alpha, texture->opaque);
}

void WorldPass::drawOne(MeshRenderer& mesh) {
  const SpriteTexture* texture = textures_.sprite(mesh.sprite);
  if (!texture || mesh.vertices.size() < 3) return;
  const GameObject& object = mesh.gameObject();
  SDL_Color color = toSdlColor(mesh.color);
  meshVertices_.clear();
  meshIndices_.clear();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vec2 p = mapping_.toDrawing(object.transformPoint(mesh.vertices[i]));
    // Vertices beyond the end of uvs take the coordinate (0, 0).
    Vec2 uv = texture->textureUv(i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{});
    meshVertices_.push_back({{p.x, p.y}, color, {uv.x, uv.y}});
  }
  if (!mayShow(meshVertices_, mapping_)) return;
  // Clipping can change the vertex count, so indices are built afterwards. Five vertices give the
  // triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
  clipToTexture(meshVertices_, clipScratch_);
  // Convex (and still so when clipped): a fan from the first vertex covers it.
  for (int i = 1; i + 1 < static_cast<int>(meshVertices_.size()); ++i)
    meshIndices_.insert(meshIndices_.end(), {0, i, i + 1});
  painter_.triangles(texture->texture, meshVertices_, meshIndices_);
}

void WorldPass::drawOne(LineRenderer& line) {
  RendererStrips::ofLine(line, mapping_, points_);
  strip_.build(points_);
  // No texture is passed: the strip's vertices alone carry its colour.
  painter_.triangles(nullptr, strip_.vertices(), strip_.indices());
}

void WorldPass::drawOne(TrailRenderer& trail) {
  // Runs before the strip is built so the trail reaches the object's position this frame. Points
  // are laid only here, so a trail that is inactive or disabled gains none.
  TrailPath::advance(trail, trail.gameObject().position().xy(), now_);
  RendererStrips::ofTrail(trail, mapping_, now_, points_);
  strip_.build(points_);
  painter_.triangles(nullptr, strip_.vertices(), strip_.indices());
}

void WorldPass::drawOne(ParticleRenderer& particles) {
  const SpriteTexture* texture = textures_.sprite(particles.sprite);
  if (!texture) return;
  Vec2 half{texture->width / kSpritePixelsPerMetre / 2, texture->height / kSpritePixelsPerMetre / 2};
  // Worked out once, since all particles share the sprite; only the transform and alpha differ
  // between them.
  auto [min, max] = texture->placedArea(half * -1, half);
  for (const ParticleRenderer::Particle& particle : particles.particles()) {
    std::optional<ParticleRenderer::Pose> pose = particles.poseAt(particle, now_);
    // A particle without a pose at this time is skipped.
    if (!pose) continue;
    Affine2D placed = Affine2D::translation(pose->position) * Affine2D::rotation(pose->rotation) *
                      Affine2D::scaling(pose->scale, pose->scale);
    painter_.texture(texture->texture,
                     Placement::ofRect(mapping_.screenFromWorld() * placed, min, max, mapping_.height), particles.color,
                     pose->alpha);
  }
}

}  // namespace sg
