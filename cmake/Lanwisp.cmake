# Helpers shared by every folder of the layout.

set(LANWISP_TEST_ENV "TZ=Asia/Taipei;QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")

# A function meant to override that overrides nothing (a changed signature) fails the build.
set(LANWISP_OVERRIDE_CHECKS -Werror=suggest-override -Werror=overloaded-virtual)

# lanwisp_library(<target> DEPS <libs...>)
# One static library from the .cpp files of the calling folder (not its tests/).
function(lanwisp_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_options(${target} PRIVATE ${LANWISP_OVERRIDE_CHECKS})
endfunction()

# lanwisp_tests(<target> DEPS <libs...> [OWN_MAIN])
# One GoogleTest program from tests/*.cpp, registered with CTest.
# OWN_MAIN: the tests bring their own main() (for an event loop or a QApplication).
function(lanwisp_tests target)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock)
  target_compile_options(${target} PRIVATE ${LANWISP_OVERRIDE_CHECKS})
  if(ARG_OWN_MAIN)
    target_link_libraries(${target} PRIVATE GTest::gtest)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${target} PRIVATE
    LANWISP_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${LANWISP_TEST_ENV}")
endfunction()
