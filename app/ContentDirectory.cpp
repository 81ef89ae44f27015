// Where the game's content lives: --content, else beside the binary. An installed game has it at
// <prefix>/share/slingshot/content and its binary at <prefix>/bin; the build tree has a link
// build/content next to build/slingshot. Nothing depends on the folder the game was built in, so an
// installed prefix or a build tree can be moved.

#include <stdexcept>
#include <system_error>

#include "app/RunOptions.h"

namespace sg {

std::filesystem::path contentDirectory(const RunOptions& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the game's own binary (" + error.message() + "); give --content");
  const std::filesystem::path folder = binary.parent_path();
  const std::filesystem::path candidates[] = {folder / ".." / "share" / "slingshot" / "content", folder / "content"};
  for (const auto& candidate : candidates) {
    if (std::filesystem::is_regular_file(candidate / "scenes" / "index.json", error))
      return std::filesystem::weakly_canonical(candidate);
  }
  throw std::runtime_error("no game content in " + candidates[0].lexically_normal().string() + " or " +
                           candidates[1].string() + "; give --content");
}

}  // namespace sg
