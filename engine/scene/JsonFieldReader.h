#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/ContentRoot.h"
#include "engine/scene/SceneFieldArchive.h"
#include "engine/scene/SceneTree.h"

namespace sg {

/// Sets component fields by name from scene JSON, checking every value: types, ranges, enum names,
/// assets on disk, object and component paths in `tree`, button operations. A path to an object not
/// built yet is checked but leaves the ref empty, so one reader both checks a load and finishes it.
class JsonFieldReader : public SceneFieldArchive {
 public:
  /// All three must outlive the reader.
  JsonFieldReader(const ComponentRegistry& registry, const ContentRoot& content, const SceneTree& tree)
      : registry_(registry), content_(content), tree_(tree) {}

  /// Sets the fields of `component` (of type `plan.type`) from each entry of `plan` in turn. Throws SceneError.
  void read(Component& component, const ComponentPlan& plan);

  // The archive calls, made by the fields' visits (see FieldArchive and SceneFieldArchive).
  void value(bool& v) override;
  void value(std::int32_t& v) override;
  void value(float& v) override;
  void value(std::string& v) override;
  void value(Vec2& v) override;
  void value(Vec3& v) override;
  void value(Color& v) override;
  void enumeration(int& v, const std::vector<std::string>& names) override;
  void asset(std::string& name, AssetKind kind) override;
  void objectRef(Ref<GameObject>& ref) override;
  void componentRef(const Ref<Component>& current, std::type_index type,
                    const std::function<void(const Ref<Component>&)>& assign) override;
  void list(std::size_t& size, const std::function<void(std::size_t)>& resize,
            const std::function<void(std::size_t)>& element) override;
  void structure(const std::function<void(const std::function<void(std::string_view, const std::function<void()>&)>&)>&
                     members) override;
  void optionalInt32(std::optional<std::int32_t>& v) override;
  void checkOperation(const std::string& component, const std::string& operation, bool hasArgument) override;

 private:
  struct Cursor {
    const nlohmann::json* value;
    JsonPlace place;
  };
  const nlohmann::json& current() const { return *cursors_.back().value; }
  const JsonPlace& place() const { return cursors_.back().place; }
  /// Runs `body` with the cursor on `value`.
  void within(const nlohmann::json& value, JsonPlace place, const std::function<void()>& body);
  /// The tree item at the path held by the current value; throws when there is none.
  SceneTree::Item findObject() const;

  const ComponentRegistry& registry_;
  const ContentRoot& content_;
  const SceneTree& tree_;
  std::vector<Cursor> cursors_;
};

}  // namespace sg
