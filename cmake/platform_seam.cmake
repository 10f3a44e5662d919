# The kit, the menu and the lessons know nothing of the platform they run on: no
# file of theirs includes a header of screen/linux/ or screen/web/ (the build picks
# the platform, and each main() reaches it only through screen/run_command.hpp).
# Run at configure time by both builds, and as a test: cmake -DROOT=<source> -P this.
function(zeb_check_platform_seam root)
  file(GLOB_RECURSE sources ${root}/screen/*.cpp ${root}/screen/*.hpp
    ${root}/menu/*.cpp ${root}/menu/*.hpp ${root}/lessons/*.cpp ${root}/lessons/*.hpp)
  list(FILTER sources EXCLUDE REGEX "/screen/(linux|web)/")
  set(found "")
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]screen/(linux|web)/")
    if(lines)
      file(RELATIVE_PATH shown ${root} ${source})
      list(APPEND found "${shown}: ${lines}")
    endif()
  endforeach()
  if(found)
    list(JOIN found "\n  " listed)
    message(FATAL_ERROR "A file above the platform includes a platform header:\n  ${listed}")
  endif()
endfunction()

# Every source of the web build's targets lies outside screen/linux/.
function(zeb_check_web_sources)
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      if(source MATCHES "/screen/linux/")
        message(FATAL_ERROR "The web build compiles ${source} (target ${target})")
      endif()
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ROOT)
  zeb_check_platform_seam(${ROOT})
endif()
