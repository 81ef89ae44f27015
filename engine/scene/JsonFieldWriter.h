#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneFieldArchive.h"

namespace sg {

/// Writes component fields as JSON for the state dump. Floats are rounded to kSignificantDigits so that
/// equal runs give equal text; object refs become paths, component refs {"object": path, "type": name},
/// empty refs null.
class JsonFieldWriter : public SceneFieldArchive {
 public:
  static constexpr int kSignificantDigits = 5;

  /// The value of `field` on `component` (which the caller owns; it is only read).
  nlohmann::ordered_json write(const FieldInfo& field, Component& component);
  /// `value` rounded as the dump writes every float (-0 becomes 0).
  static double rounded(float value);

  // The archive calls, made by the fields' visits (see FieldArchive and SceneFieldArchive).
  void value(bool& v) override { *target_ = v; }
  void value(std::int32_t& v) override { *target_ = v; }
  void value(float& v) override { *target_ = rounded(v); }
  void value(std::string& v) override { *target_ = v; }
  void value(Vec2& v) override;
  void value(Vec3& v) override;
  void value(Color& v) override;
  void enumeration(int& v, const std::vector<std::string>& names) override;
  void asset(std::string& name, AssetKind) override { *target_ = name; }
  void objectRef(Ref<GameObject>& ref) override;
  void componentRef(const Ref<Component>& current, std::type_index type,
                    const std::function<void(const Ref<Component>&)>& assign) override;
  void list(std::size_t& size, const std::function<void(std::size_t)>& resize,
            const std::function<void(std::size_t)>& element) override;
  void structure(const std::function<void(const std::function<void(std::string_view, const std::function<void()>&)>&)>&
                     members) override;
  void optionalInt32(std::optional<std::int32_t>& v) override;
  void checkOperation(const std::string&, const std::string&, bool) override {}

 private:
  /// Runs `body` writing into `target`.
  void into(nlohmann::ordered_json& target, const std::function<void()>& body);

  nlohmann::ordered_json* target_ = nullptr;
};

}  // namespace sg
