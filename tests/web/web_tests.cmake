# Browser tests of the web edition: the site is built with emscripten (as by
# `make web`, into build-web/ beside this build) and driven in headless Chromium.
# Where those tools are missing the tests are left out, with a note.
find_program(ZEB_EMCMAKE emcmake)
find_program(ZEB_NODE NAMES node nodejs)
find_program(ZEB_CHROMIUM chromium)
set(ZEB_WEB_TESTS ${CMAKE_SOURCE_DIR}/tests/web)
if(ZEB_SANITIZE OR ZEB_FUZZ)
  # The page runs none of the checked code: nothing for those builds to see.
elseif(NOT ZEB_EMCMAKE OR NOT ZEB_NODE OR NOT ZEB_CHROMIUM OR NOT EXISTS ${ZEB_WEB_TESTS}/node_modules/puppeteer-core)
  message(STATUS "Browser tests left out: they need emscripten, node, chromium and `npm ci` in tests/web")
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
