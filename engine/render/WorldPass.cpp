#include "engine/render/WorldPass.h"

#include "engine/render/AnimationPose.h"
#include "engine/render/RendererStrips.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TrailPath.h"

namespace sg {

namespace {
constexpr float kSpritePixelsPerMetre = 100;
}

void WorldPass::draw(const World& world, const ScreenMapping& mapping, float now) {
  mapping_ = mapping;
  now_ = now;
  list_.collect(world);
  for (const auto& renderer : list_.renderers()) std::visit([this](auto* r) { drawOne(*r); }, renderer);
}

void WorldPass::drawOne(SpriteRenderer& sprite) {
  const SpriteTexture* texture = textures_.sprite(sprite.sprite);
  if (!texture) return;
  const GameObject& object = sprite.gameObject();
  AnimationPose pose = AnimationPose::of(object);
  Vec3 scale = object.lossyScale();
  Affine2D placed = Affine2D::translation(object.position().xy()) * Affine2D::rotation(object.rotation() + pose.rotation) *
                    Affine2D::scaling(scale.x * pose.scale.x, scale.y * pose.scale.y);
  Vec2 half{texture->width / kSpritePixelsPerMetre / 2, texture->height / kSpritePixelsPerMetre / 2};
  Placement placement = Placement::ofRect(mapping_.screenFromWorld() * placed, half * -1, half, mapping_.height);
  placement.flipX = placement.flipX != sprite.flipX;
  placement.flipY = sprite.flipY;
  painter_.texture(texture->texture, placement, sprite.color, pose.alpha);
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
    Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
    meshVertices_.push_back({{p.x, p.y}, color, {uv.x, uv.y}});
  }
  // Convex and counter-clockwise: a fan from the first vertex covers it.
  for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) meshIndices_.insert(meshIndices_.end(), {0, i, i + 1});
  painter_.triangles(texture->texture, meshVertices_, meshIndices_);
}

void WorldPass::drawOne(LineRenderer& line) {
  RendererStrips::ofLine(line, mapping_, points_);
  strip_.build(points_);
  painter_.triangles(nullptr, strip_.vertices(), strip_.indices());
}

void WorldPass::drawOne(TrailRenderer& trail) {
  TrailPath::advance(trail, trail.gameObject().position().xy(), now_);
  RendererStrips::ofTrail(trail, mapping_, now_, points_);
  strip_.build(points_);
  painter_.triangles(nullptr, strip_.vertices(), strip_.indices());
}

}  // namespace sg
