# The web edition: every program linked into one WebAssembly module, with the page
# that shows its screen (make web, into build-web/site). The programs come from
# programs.cmake, like the terminal build's.
set(SITE ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${SITE})

# Optimised for size, with link-time optimisation and the small allocator: the
# module is a sixth smaller than at -O3 (a school's slow connection feels it), and
# a key still changes the screen within a few milliseconds. These come after the
# build type's -O3 and so win.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -fexceptions -flto -Oz)
add_link_options(-fexceptions -flto -Oz -sMALLOC=emmalloc)

function(web_sources out)
  file(GLOB found CONFIGURE_DEPENDS ${ARGN})
  list(FILTER found EXCLUDE REGEX "(_test|/main)\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

web_sources(KIT_SOURCES ${CMAKE_SOURCE_DIR}/screen/*.cpp ${CMAKE_SOURCE_DIR}/screen/web/*.cpp)
# What the page calls in the module stands in the program itself, which nothing
# else would pull out of a library.
list(FILTER KIT_SOURCES EXCLUDE REGEX "/record_exports\\.cpp$")
add_library(screen_kit STATIC ${KIT_SOURCES})
target_include_directories(screen_kit PUBLIC ${CMAKE_SOURCE_DIR})

web_sources(MENU_SOURCES ${CMAKE_SOURCE_DIR}/menu/*.cpp)
add_library(menu STATIC ${MENU_SOURCES})
target_link_libraries(menu PUBLIC screen_kit)

web_sources(LESSON_SOURCES ${CMAKE_SOURCE_DIR}/lessons/*.cpp)
foreach(entry ${ZEB_LESSONS})
  zeb_program_fields(L "${entry}")
  web_sources(found ${CMAKE_SOURCE_DIR}/lessons/${L_NAME}/*.cpp)
  list(APPEND LESSON_SOURCES ${found})
endforeach()
add_library(lessons STATIC ${LESSON_SOURCES})
# The lesson file's parser and the page's way into it name the console only in
# the routine that starts the lesson read, which holds nothing to destroy: they
# are built as the files that never name it are (below).
set_source_files_properties(${CMAKE_SOURCE_DIR}/lessons/lesson_file.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions)
target_link_libraries(lessons PUBLIC screen_kit)

# A program's start and its end unwind the stack from the wait for a key up to the
# loop that runs the programs (screen/web/page.cpp): only code that can be on that
# stack needs the exceptions' landing pads. A file that never names the console
# cannot wait for a key or start a program (the record's code, the lessons'
# content, the marking), so it is built without them: 8.6 KB less of the module
# with gzip. programs.test.js holds that a program started from the middle of an
# exercise frees what the one before it held.
function(zeb_unwinding_only_where_needed)
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        continue()
      endif()
      file(READ ${source} text)
      if(NOT text MATCHES "Console|Platform")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -fno-exceptions)
      endif()
    endforeach()
  endforeach()
endfunction()

# Each program's main() goes into the module under a name of its own; the table
# of the site maps its DOS path to it.
set(SITE_DECLARATIONS "")
set(SITE_TABLE "")
set(SITE_MAINS "")
function(site_program name file drive source library title)
  add_library(main_${name} OBJECT ${CMAKE_SOURCE_DIR}/${source})
  target_link_libraries(main_${name} PRIVATE ${library})
  target_compile_definitions(main_${name} PRIVATE main=zeb_main_${name})
  string(REGEX REPLACE "\\.EXE$" "" shown ${file})
  set(SITE_DECLARATIONS "${SITE_DECLARATIONS}int zeb_main_${name}(int, char**);\n" PARENT_SCOPE)
  set(SITE_TABLE "${SITE_TABLE}    {\"${drive}:\\\\${file}\", \"${shown}\", \"${title}\", zeb_main_${name}},\n" PARENT_SCOPE)
  set(SITE_MAINS ${SITE_MAINS} $<TARGET_OBJECTS:main_${name}> PARENT_SCOPE)
endfunction()

zeb_program_fields(M "${ZEB_MENU}")
site_program(${M_NAME} ${M_FILE} ${M_DRIVE} menu/main.cpp menu "Main menu")
string(REGEX REPLACE "\\.EXE$" "" MENU_ADDRESS ${M_FILE})
foreach(entry ${ZEB_LESSONS})
  zeb_program_fields(L "${entry}")
  # The page's title names the lesson: "Noun", "Preposition".
  string(SUBSTRING ${L_NAME} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${L_NAME} 1 -1 rest)
  site_program(${L_NAME} ${L_FILE} ${L_DRIVE} lessons/${L_NAME}/main.cpp lessons "${first}${rest}")
  string(REGEX REPLACE "\\.EXE$" "" shown ${L_FILE})
  list(APPEND LESSON_ADDRESSES ${shown})
  list(APPEND SCORM_ITEMS "${shown}=${first}${rest}")
endforeach()
list(JOIN LESSON_ADDRESSES "," LESSON_ADDRESSES)
zeb_check_web_sources(screen_kit menu lessons)
configure_file(${CMAKE_SOURCE_DIR}/web/site_programs.cpp.in ${CMAKE_BINARY_DIR}/site_programs.cpp @ONLY)

# The module is linked beside the site; make_site.py gives its files their
# versioned names in the site and puts the single-file edition together.
set(MODULE ${CMAKE_BINARY_DIR}/module)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SITE_OBJECTS ${CMAKE_BINARY_DIR}/site_programs.cpp ${SITE_MAINS} ${CMAKE_SOURCE_DIR}/screen/web/record_exports.cpp
  ${CMAKE_SOURCE_DIR}/web/lesson_exports.cpp)
# The page's scripts call the record's own code in the module (record_exports.cpp)
# and the lesson file's parser (lesson_exports.cpp) with text they put in its
# memory and free after.
set(SITE_LINK_OPTIONS -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_zeb_record_file,_zeb_class_begin,_zeb_class_add,_zeb_class_report,_zeb_lesson_open,_zeb_lesson_report,_zeb_lesson_title,_emmalloc_dynamic_heap_size,_emmalloc_free_dynamic_memory]")

# ASYNCIFY instruments every routine that might be on the stack when the page
# waits, and on its own it takes every call through a pointer, and every call with
# a destructor to run (the exceptions' invoke_*), as one that might wait: the
# record's CSV writer, the class report and all the string code with them. The
# same module linked without ASYNCIFY shows which routines never reach a wait
# (asyncify_list.py), and those are left out of the instrumenting.
find_program(WASM_DIS wasm-dis HINTS ${EMSCRIPTEN_ROOT_PATH}/../binaryen/bin /usr/bin REQUIRED)
# Every source of the module, for its EM_ASYNC_JS waits.
set(MODULE_SOURCES ${KIT_SOURCES} ${MENU_SOURCES} ${LESSON_SOURCES} ${CMAKE_SOURCE_DIR}/screen/web/record_exports.cpp
  ${CMAKE_SOURCE_DIR}/web/lesson_exports.cpp)
add_executable(site_plain ${SITE_OBJECTS})
target_link_libraries(site_plain PRIVATE menu lessons screen_kit)
set_target_properties(site_plain PROPERTIES OUTPUT_NAME zeb SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plain)
target_link_options(site_plain PRIVATE ${SITE_LINK_OPTIONS} -sASYNCIFY=0 --profiling-funcs)
# emcc reads a "." in a list's entries as a blank, so the file's name has none.
set(NEVER_WAITS ${CMAKE_BINARY_DIR}/never-waits)
if(NEVER_WAITS MATCHES "[.#?]")
  message(FATAL_ERROR "The build folder's path ${CMAKE_BINARY_DIR} holds a '.', '#' or '?', which emcc cannot take in a list's file name")
endif()
add_custom_command(OUTPUT ${NEVER_WAITS}
  COMMAND ${WASM_DIS} ${CMAKE_BINARY_DIR}/plain/zeb.wasm -o ${CMAKE_BINARY_DIR}/plain/zeb.wat
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/asyncify_list.py --wat ${CMAKE_BINARY_DIR}/plain/zeb.wat
    --waits ${MODULE_SOURCES} --out ${NEVER_WAITS}
  DEPENDS site_plain ${CMAKE_SOURCE_DIR}/web/asyncify_list.py ${MODULE_SOURCES}
  COMMENT "Finding the routines that never wait for a key")
add_custom_target(site_never_waits DEPENDS ${NEVER_WAITS})

# The page's own scripts, one job to a file, go into the module's script in this
# order (web/page/zeb.js says how they reach each other).
set(PAGE_SCRIPTS zeb screen reader keys address controls printing lesson_file page
  record_store learning_system record_dialog class_view record)
list(TRANSFORM PAGE_SCRIPTS PREPEND ${CMAKE_SOURCE_DIR}/web/page/)
list(TRANSFORM PAGE_SCRIPTS APPEND .js)
set(PAGE_PRE_JS ${PAGE_SCRIPTS})
list(TRANSFORM PAGE_PRE_JS PREPEND "SHELL:--pre-js ")
add_executable(site ${SITE_OBJECTS})
target_link_libraries(site PRIVATE menu lessons screen_kit)
add_dependencies(site site_never_waits)
set_target_properties(site PROPERTIES OUTPUT_NAME zeb SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${MODULE}
  LINK_DEPENDS "${PAGE_SCRIPTS};${NEVER_WAITS}")
zeb_unwinding_only_where_needed(screen_kit menu lessons site site_plain)
foreach(target site site_plain)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/web/lesson_exports.cpp TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_OPTIONS -fno-exceptions)
endforeach()

# ASYNCIFY lets next_key and pause_ms wait on the page's events with the routines
# keeping their plain blocking shape; its own stack holds the locals of every
# routine between main() and the wait.
# The module's script takes from the page only what load.js hands it, and never
# evaluates code from a string (a strict Content-Security-Policy refuses that).
target_link_options(site PRIVATE ${SITE_LINK_OPTIONS} -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_REMOVE=[@${NEVER_WAITS}]"
  "-sINCOMING_MODULE_JS_API=[instantiateWasm,onRuntimeInitialized,onAbort]" ${PAGE_PRE_JS})

# One more round of binaryen's size optimisation after the link: emscripten's own
# round runs before ASYNCIFY's rewriting has settled, and a second one (to a fixed
# point) takes about a hundredth off the module's compressed size.
find_program(WASM_OPT wasm-opt HINTS ${EMSCRIPTEN_ROOT_PATH}/../binaryen/bin /usr/bin REQUIRED)
add_custom_command(TARGET site POST_BUILD
  COMMAND ${WASM_OPT} -Oz --converge ${MODULE}/zeb.wasm -o ${MODULE}/zeb.wasm
  COMMENT "Optimising the module's size once more")

# The page's scripts go out with short local names (shrink.js), through node and
# the JavaScript printer that emscripten ships; without them they go out as written.
find_program(ZEB_NODE NAMES node nodejs)
set(ZEB_TERSER ${EMSCRIPTEN_ROOT_PATH}/third_party/terser/terser.js)
set(SHRINK_OPTIONS "")
if(ZEB_NODE AND EXISTS ${ZEB_TERSER})
  set(SHRINK_OPTIONS --node ${ZEB_NODE} --terser ${ZEB_TERSER})
else()
  message(STATUS "No node or no ${ZEB_TERSER}: the page's scripts keep their long names")
endif()
set(PAGE_FILES index.html zeb.css load.js sw.js manifest.webmanifest make_site.py shrink.js)
list(TRANSFORM PAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/web/)
add_custom_command(OUTPUT ${SITE}/index.html ${SITE}/sw.js ${CMAKE_BINARY_DIR}/zeb.html
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/web/make_site.py --module ${MODULE}
    --web ${CMAKE_SOURCE_DIR}/web --site ${SITE} --single ${CMAKE_BINARY_DIR}/zeb.html
    --lessons ${LESSON_ADDRESSES} ${SHRINK_OPTIONS}
  DEPENDS site ${MODULE}/zeb.js ${PAGE_FILES}
  COMMENT "Putting the site and the single file together")
add_custom_target(site_page ALL DEPENDS ${SITE}/index.html ${SITE}/sw.js ${CMAKE_BINARY_DIR}/zeb.html)

# The SCORM 1.2 package of the site (make scorm): a learning system launches its
# index.html and takes what the page reports. SCORM_MASTERY is the percentage right,
# on average over the exercises done, that passes.
# Its items: the main menu (the whole course), then each lesson.
set(SCORM_MASTERY 70 CACHE STRING "The mastery score of the SCORM package, 0 to 100")
list(JOIN SCORM_ITEMS "," SCORM_ITEMS)
add_custom_target(scorm
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE} -DOUT=${CMAKE_BINARY_DIR}/zeb-scorm12.zip
    -DVERSION=${PROJECT_VERSION} -DMASTERY=${SCORM_MASTERY} "-DITEMS=${MENU_ADDRESS}=Main menu: every lesson,${SCORM_ITEMS}"
    -P ${CMAKE_SOURCE_DIR}/web/scorm_package.cmake
  DEPENDS site site_page
  VERBATIM
  COMMENT "Packing the site for a learning system: zeb-scorm12.zip")
