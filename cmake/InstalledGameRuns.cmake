# Run by CTest: installs the build into PREFIX, moves the prefix elsewhere (the game must find its
# content from its own binary, not from where it was built) and plays level 1 headless from there.
file(REMOVE_RECURSE ${PREFIX} ${PREFIX}-moved)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
                RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(RENAME ${PREFIX} ${PREFIX}-moved)
foreach(file bin/slingshot share/applications share/metainfo share/icons/hicolor/scalable/apps
        share/icons/hicolor/48x48/apps share/man/man6/slingshot.6 share/slingshot/content/scenes/index.json)
  if(NOT EXISTS ${PREFIX}-moved/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}-moved/bin/slingshot --headless --scene 1 --frames 60 --screenshot
                        ${PREFIX}-moved/shot.png --save-dir ${PREFIX}-moved/save
                RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT ran EQUAL 0 OR NOT EXISTS ${PREFIX}-moved/shot.png)
  message(FATAL_ERROR "the installed game did not run level 1 (exit ${ran}):\n${output}")
endif()
file(REMOVE_RECURSE ${PREFIX}-moved)
