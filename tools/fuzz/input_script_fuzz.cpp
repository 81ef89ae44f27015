// libFuzzer target: the bytes are an input script. A std::runtime_error naming the file is the
// expected answer to bad input; a crash, a sanitizer finding or any other exception is a fault.
// Built by scripts/fuzz.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    sg::ScriptedInput::fromJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
