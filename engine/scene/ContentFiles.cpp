#include "engine/scene/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/scene/SceneError.h"

namespace sg {
namespace {

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, column 5: ..."; authors
// need only the part from "line" on.
std::string parseFault(const nlohmann::json::parse_error& error) {
  std::string text = error.what();
  const std::string lead = "parse error at ";
  std::size_t at = text.find(lead);
  return at == std::string::npos ? text : text.substr(at + lead.size());
}

}  // namespace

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
  std::ostringstream text;
  text << in.rdbuf();
  try {
    constexpr bool kAllowExceptions = true;
    constexpr bool kIgnoreComments = true;
    return documents_[relative] = nlohmann::json::parse(text.str(), nullptr, kAllowExceptions, kIgnoreComments);
  } catch (const nlohmann::json::parse_error& error) {
    throw SceneError(whole.file, parseFault(error));
  }
}

}  // namespace sg
