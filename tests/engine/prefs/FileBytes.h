#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace sg::testing {

/// The whole content of `file` (empty when it cannot be read).
inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Replaces the content of `file` with `bytes`.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace sg::testing
