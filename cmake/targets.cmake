# Every folder is one target made of all the sources below it, so that a new file is in no list.

function(chimewood_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# chimewood_library(<folder> [PUBLIC <target>...] [PRIVATE <target>...]) makes chimewood_<folder>.
function(chimewood_library folder)
  chimewood_sources(sources ${folder})
  add_library(chimewood_${folder} STATIC ${sources})
  target_include_directories(chimewood_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(chimewood_${folder} ${ARGN})
endfunction()

# chimewood_tests(<folder> <target>...) makes <folder>_tests. CTest runs each test in its own process.
function(chimewood_tests folder)
  chimewood_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}_tests PRIVATE GTest::gmock_main ${ARGN})
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
