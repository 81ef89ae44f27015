/*
 * Loads and caches JSON files: a name seen before returns its stored document, otherwise the file
 * is resolved, read whole and parsed, with comments allowed.
 */
#include "engine/scene/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/JsonFault.h"
#include "engine/scene/SceneError.h"

namespace sg {

const nlohmann::json& ContentFiles::document(const std::string& relative, const JsonPlace* from) {
  if (auto found = documents_.find(relative); found != documents_.end()) return found->second;
  JsonPlace whole = rootOf(relative);
  std::filesystem::path path = content_.resolve(relative, from ? *from : whole);
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    throw from ? SceneError(*from, "no file " + whole.file) : SceneError(whole.file, "no such file");
  }
  std::ostringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  try {
    constexpr bool kAllowExceptions = true;
    constexpr bool kIgnoreComments = true;
    // The right side is evaluated first, so a failed parse stores nothing. std::map does not move
    // its elements, so references returned earlier survive later loads.
    return documents_[relative] = nlohmann::json::parse(text, nullptr, kAllowExceptions, kIgnoreComments);
  } catch (const nlohmann::json::exception& error) {
    throw SceneError(whole.file, jsonFault(text, error.what()));
  }
}

}  // namespace sg
