#pragma once
// The author-facing text of a JSON library error: the place in the file and what is wrong, without
// the library's tag ("[json.exception.parse_error.101]").

#include <string>
#include <string_view>

namespace sg {

/// Called by the scene and input-script loaders when parsing `text` failed with `libraryMessage`;
/// returns e.g. "line 3, column 5: syntax error ..." or "line 1, column 12: number 1e999 is too large".
std::string jsonFault(std::string_view text, std::string_view libraryMessage);

}  // namespace sg
