# Run by CTest: fails when a file under GAME_DIR includes anything but another game/ header
# ("game/...") or a standard library header (<vector>, <cmath>: no folder, no extension). The include
# path already hides the engine; this also catches the library headers in the compiler's own folders
# and a relative "../engine/..." include.
file(GLOB_RECURSE files ${GAME_DIR}/*.h ${GAME_DIR}/*.cpp)
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "include[ \t]*(<[a-z_0-9]+>|\"game/[A-Za-z0-9_/]+\\.h\")")
      string(APPEND faults "${file}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "game/ may include only game/ headers and the standard library:\n${faults}")
endif()
