# One static library per area. An area's public include folder is its own
# folder, so only the headers of areas it links are reachable: the layering
# is enforced by the compiler, not only by review.
#
#   zk_area(NAME Board DEPS Foundation GameData [LIBS OpenSSL::Crypto])
#   zk_tests(NAME Board DEPS Board [FIXTURES])
#   zk_bench(NAME Board DEPS Board)
#   zk_program(NAME zk-tables SOURCES main.cpp DEPS Tag)

add_library(zk_warnings INTERFACE)
target_compile_options(zk_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
# A local that hides another local. Clang has no "=local" form; its -Wshadow
# also covers members and globals.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zk_warnings INTERFACE -Wshadow=local)
else()
  target_compile_options(zk_warnings INTERFACE -Wshadow)
endif()
# g++ 12 reports -Wrestrict inside libstdc++'s string concatenation at -O2 and
# above, in code that is correct (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(zk_warnings INTERFACE -Wno-restrict)
endif()
if(ZK_WERROR)
  target_compile_options(zk_warnings INTERFACE -Werror)
endif()

function(zk_area)
  cmake_parse_arguments(A "" "NAME" "DEPS;LIBS;EXCLUDE_DIRS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A back end with its own library inside the area's folder (Engine/sdl).
  foreach(dir IN LISTS A_EXCLUDE_DIRS)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(target zk_${A_NAME})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE zk_warnings)
    foreach(dep IN LISTS A_DEPS)
      target_link_libraries(${target} PUBLIC zk_${dep})
    endforeach()
    target_link_libraries(${target} PUBLIC ${A_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(dep IN LISTS A_DEPS)
      target_link_libraries(${target} INTERFACE zk_${dep})
    endforeach()
    target_link_libraries(${target} INTERFACE ${A_LIBS})
  endif()
  add_library(ZK::${A_NAME} ALIAS ${target})
endfunction()

# The cross-build check (./zk signature) points a build at its own copy, so
# that a rewrite there shows what that build plays.
set(ZK_GOLDEN_DIR "${PROJECT_SOURCE_DIR}/tests/golden" CACHE PATH
    "Where the tests read golden files and, with ZK_UPDATE_GOLDEN=1, write them")

# Tests get the fixture folder and the golden folder as compile-time paths.
function(zk_tests)
  cmake_parse_arguments(A "" "NAME" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ${A_NAME}Tests)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE zk_warnings GTest::gtest GTest::gmock GTest::gtest_main ${A_LIBS})
  foreach(dep IN LISTS A_DEPS)
    target_link_libraries(${target} PRIVATE zk_${dep})
  endforeach()
  # Helpers every test area shares (golden files).
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Support)
  target_compile_definitions(${target} PRIVATE
    ZK_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    ZK_GOLDEN_DIR="${ZK_GOLDEN_DIR}"
    ZK_ASSETS_DIR="${PROJECT_SOURCE_DIR}/Assets"
    ZK_BUILD_ASSETS_DIR="${PROJECT_BINARY_DIR}/Assets")
  # Scratch files under the build tree: two build trees testing at once never share a folder.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/tmp)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${A_NAME} ENVIRONMENT TMPDIR=${PROJECT_BINARY_DIR}/tmp)
endfunction()

function(zk_bench)
  cmake_parse_arguments(A "" "NAME" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ${A_NAME}Bench)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE zk_warnings benchmark::benchmark benchmark::benchmark_main ${A_LIBS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/Support)
  foreach(dep IN LISTS A_DEPS)
    target_link_libraries(${target} PRIVATE zk_${dep})
  endforeach()
  target_compile_definitions(${target} PRIVATE
    ZK_FIXTURE_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    ZK_ASSETS_DIR="${PROJECT_SOURCE_DIR}/Assets"
    ZK_BUILD_ASSETS_DIR="${PROJECT_BINARY_DIR}/Assets")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

function(zk_program)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE zk_warnings ${A_LIBS})
  foreach(dep IN LISTS A_DEPS)
    target_link_libraries(${A_NAME} PRIVATE zk_${dep})
  endforeach()
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()
