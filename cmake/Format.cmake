# `cmake --build <build> --target format`: clang-format (Debian: clang-format)
# over every C++ source with the tree's .clang-format. For a change alone,
# `git clang-format main` touches only its own lines.
find_program(VANTORY_CLANG_FORMAT NAMES clang-format clang-format-14)
if(NOT VANTORY_CLANG_FORMAT)
  return()
endif()
set(vantory_format_globs)
foreach(folder app base bench calendar contacts datatool fuzz platform puzzle resources tests tools world)
  list(APPEND vantory_format_globs ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE vantory_format_sources CONFIGURE_DEPENDS ${vantory_format_globs})
add_custom_target(format
  COMMAND ${VANTORY_CLANG_FORMAT} -i --style=file ${vantory_format_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "clang-format over ${PROJECT_SOURCE_DIR}"
  VERBATIM)
