# The Chapter 2 lessons not written yet: a stand-in takes each one's place
# (see ZEB_CHAPTER_2 in programs.cmake).
add_library(standin STATIC ${CMAKE_SOURCE_DIR}/standin/standin.cpp)
target_link_libraries(standin PUBLIC screen_kit)
foreach(entry ${ZEB_STANDINS})
  zeb_program_fields(S "${entry}")
  add_program(standin_${S_NAME} ${S_FILE} ${DRIVE_${S_DRIVE}} standin/main.cpp standin)
  target_compile_definitions(standin_${S_NAME} PRIVATE STANDIN_PART="${S_TITLE}" STANDIN_LOWER="${S_NAME}")
  add_dependencies(programs standin_${S_NAME})
  list(APPEND ZEB_PROGRAM_TARGETS "standin_${S_NAME}|${S_DRIVE}")
endforeach()
