# Browser tests of the web edition: the site is built with emscripten (as by
# `make web`, into build-web/ beside this build) and driven in headless Chromium.
# Where those tools are missing the tests are left out, with a note that says
# what is missing, kept in web_tests_left_out.txt for `make test` to repeat.
find_program(ZEB_EMCMAKE emcmake)
find_program(ZEB_NODE NAMES node nodejs)
find_program(ZEB_CHROMIUM chromium)
set(ZEB_WEB_TESTS ${CMAKE_SOURCE_DIR}/tests/web)
set(ZEB_WEB_MISSING)
if(NOT ZEB_EMCMAKE)
  list(APPEND ZEB_WEB_MISSING "emscripten (apt-get install emscripten)")
endif()
if(NOT ZEB_NODE)
  list(APPEND ZEB_WEB_MISSING "node (apt-get install nodejs)")
endif()
if(NOT ZEB_CHROMIUM)
  list(APPEND ZEB_WEB_MISSING "chromium (apt-get install chromium)")
endif()
if(NOT EXISTS ${ZEB_WEB_TESTS}/node_modules/puppeteer-core OR NOT EXISTS ${ZEB_WEB_TESTS}/node_modules/axe-core)
  list(APPEND ZEB_WEB_MISSING "their driver (`npm ci` in tests/web, which `make test` runs where npm is installed)")
endif()
list(JOIN ZEB_WEB_MISSING ", " ZEB_WEB_MISSING)
file(REMOVE ${CMAKE_BINARY_DIR}/web_tests_left_out.txt)
if(ZEB_SANITIZE OR ZEB_FUZZ)
  # The page runs none of the checked code: nothing for those builds to see.
elseif(ZEB_WEB_MISSING)
  message(STATUS "Browser tests left out: they need ${ZEB_WEB_MISSING}")
  file(WRITE ${CMAKE_BINARY_DIR}/web_tests_left_out.txt "they need ${ZEB_WEB_MISSING}\n")
else()
  set(ZEB_WEB_BUILD ${CMAKE_SOURCE_DIR}/build-web)
  add_custom_target(web_site ALL
    COMMAND make -C ${CMAKE_SOURCE_DIR} scorm WEB_BUILD=${ZEB_WEB_BUILD} JOBS=4
    COMMENT "Building the web edition")
  file(GLOB WEB_TEST_FILES CONFIGURE_DEPENDS ${ZEB_WEB_TESTS}/*.test.js)
  foreach(file ${WEB_TEST_FILES})
    get_filename_component(name ${file} NAME_WE)
    add_test(NAME web_${name} COMMAND ${ZEB_NODE} --test ${file} WORKING_DIRECTORY ${ZEB_WEB_TESTS})
    set_tests_properties(web_${name} PROPERTIES TIMEOUT 600 LABELS "e2e;web"
      ENVIRONMENT "ZEB_SITE=${ZEB_WEB_BUILD}/site;ZEB_CHROMIUM=${ZEB_CHROMIUM};ZEB_DRIVE_A=${DRIVE_A}")
  endforeach()
endif()
