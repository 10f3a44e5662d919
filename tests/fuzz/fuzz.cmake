# libFuzzer targets for the parsers of outside input: the bytes a terminal sends,
# the screen handed over in the environment, the lines of a record file and a
# teacher's lesson file. Built
# with clang and -DZEB_FUZZ=ON in a build folder of their own; see the README.
foreach(target key_decoder handover record)
  add_executable(${target}_fuzz ${CMAKE_SOURCE_DIR}/tests/fuzz/${target}_fuzz.cpp)
  target_link_options(${target}_fuzz PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target}_fuzz PRIVATE screen_platform)
endforeach()
add_executable(lesson_fuzz ${CMAKE_SOURCE_DIR}/tests/fuzz/lesson_fuzz.cpp)
target_link_options(lesson_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(lesson_fuzz PRIVATE lessons test_support)
