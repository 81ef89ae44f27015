#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/ContentRoot.h"
#include "engine/scene/JsonPlace.h"

namespace sg {

/// The JSON files one load reads, each parsed once; documents stay put while this object lives.
class ContentFiles {
 public:
  /// `content` must outlive this object.
  explicit ContentFiles(const ContentRoot& content) : content_(content) {}

  /// The parsed file `relative` ("templates/level.json"). `from` is where another file names it (errors
  /// about a bad or missing name go there), or nullptr for the file a load starts from. Throws SceneError.
  const nlohmann::json& document(const std::string& relative, const JsonPlace* from);
  /// The place of the whole of file `relative`, where errors inside it start.
  JsonPlace rootOf(const std::string& relative) const { return {content_.displayName(relative), ""}; }
  const ContentRoot& content() const { return content_; }

 private:
  const ContentRoot& content_;
  std::map<std::string, nlohmann::json> documents_;
};

}  // namespace sg
