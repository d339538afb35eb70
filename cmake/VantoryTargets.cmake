# Shared flags and the few functions every folder uses to declare its targets.

add_library(vantory_flags INTERFACE)
target_compile_features(vantory_flags INTERFACE cxx_std_20)
target_compile_options(vantory_flags INTERFACE
  -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor)
target_include_directories(vantory_flags INTERFACE ${PROJECT_SOURCE_DIR})
if(VANTORY_SANITIZE)
  target_compile_options(vantory_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(vantory_flags INTERFACE -fsanitize=address,undefined)
endif()
if(VANTORY_TESTS)
  # Checked standard containers in every build that carries the tests.
  target_compile_definitions(vantory_flags INTERFACE _GLIBCXX_ASSERTIONS)
endif()

add_library(vantory_qt_flags INTERFACE)
target_compile_definitions(vantory_qt_flags INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT)

# vantory_core_library(name SOURCES ... [DEPENDS ...])
# Standard C++ only: no Qt is linked, so a stray Qt include fails the build.
function(vantory_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vantory_flags ${ARG_DEPENDS})
endfunction()

# vantory_gui_library(name SOURCES ... [DEPENDS ...])
function(vantory_gui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC vantory_flags vantory_qt_flags
    Qt6::Core Qt6::Gui Qt6::Widgets ${ARG_DEPENDS})
endfunction()

# vantory_test(name SOURCES ... [DEPENDS ...] [GUI])
# Core tests use GoogleTest's own main; window tests a main with a QApplication
# and run on the offscreen Qt platform.
function(vantory_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vantory_flags ${ARG_DEPENDS} vantory_test_support GTest::gmock)
  if(VANTORY_SANITIZE)
    # The code under test keeps both sanitizers at its own level; the tests'
    # own bodies (GoogleTest's macros expanded many times over) build without
    # optimizing or the undefined-behaviour checks, which cost a third of the
    # sanitized build and find nothing in test code. Source options come last
    # on the command line, so they win.
    set_source_files_properties(${ARG_SOURCES} PROPERTIES COMPILE_OPTIONS "-O0;-fno-sanitize=undefined")
  endif()
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE vantory_gui_test_main vantory_qt_flags Qt6::Test)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# vantory_bench(name SOURCES ... [DEPENDS ...])
function(vantory_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vantory_flags ${ARG_DEPENDS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY VANTORY_BENCHES ${name})
endfunction()
