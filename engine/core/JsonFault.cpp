// The library reports a syntax error as "... parse error at line L, column C: ...", which is kept from
// "line" on; a number too large for a double comes without a place ("number overflow parsing
// '1e999'"), so its first appearance in the text gives the line and column.

#include "engine/core/JsonFault.h"

#include <algorithm>

namespace sg {
namespace {

std::string placeOf(std::string_view text, std::size_t offset) {
  std::string_view before = text.substr(0, offset);
  std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  std::size_t lineStart = before.rfind('\n');
  std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string jsonFault(std::string_view text, std::string_view libraryMessage) {
  constexpr std::string_view kSyntax = "parse error at ";
  if (std::size_t at = libraryMessage.find(kSyntax); at != std::string_view::npos)
    return std::string(libraryMessage.substr(at + kSyntax.size()));
  constexpr std::string_view kOverflow = "number overflow parsing '";
  if (std::size_t at = libraryMessage.find(kOverflow); at != std::string_view::npos) {
    std::string_view number = libraryMessage.substr(at + kOverflow.size());
    number = number.substr(0, number.find('\''));
    std::size_t offset = text.find(number);
    std::string problem = "number " + std::string(number) + " is too large";
    return offset == std::string_view::npos ? problem : placeOf(text, offset) + ": " + problem;
  }
  std::string_view plain = libraryMessage;
  if (std::size_t tagEnd = plain.find("] "); plain.starts_with("[json.exception") && tagEnd != std::string_view::npos)
    plain.remove_prefix(tagEnd + 2);
  return std::string(plain);
}

}  // namespace sg
