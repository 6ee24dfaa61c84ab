# The shipped Sudoku puzzle files, checked by their own tool (format, solution, givens, exactly
# one solution, the file's grade, no repeats, a thousand puzzles a file), and the unit tests of
# the solver, grader, generator and checker behind it.
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/sudoku_gen/main.cpp)
  if(QUARTET_CHECKS_ONCE)
    add_test(NAME sudoku_puzzles_check
             COMMAND $<TARGET_FILE:sudoku_gen> check resources/Sudokus --min-count 1000
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  endif()
  file(GLOB sudoku_tools_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/sudoku_gen/*.cpp)
  add_executable(test_sudoku_tools ${sudoku_tools_tests})
  set_target_properties(test_sudoku_tools PROPERTIES UNITY_BUILD ON)
  target_link_libraries(test_sudoku_tools PRIVATE sudoku_tools GTest::gtest GTest::gmock
                        GTest::gtest_main)
  target_compile_options(test_sudoku_tools PRIVATE ${QUARTET_TEST_OPTIONS})
  target_precompile_headers(test_sudoku_tools REUSE_FROM quartet_test_pch)
  gtest_discover_tests(test_sudoku_tools DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()
