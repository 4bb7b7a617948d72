# Ambrel Web inside the desktop build: the core built with Emscripten in a build folder of its
# own (one configure, one link per program), the app's static files, and their tests: the
# protocol layer's tests under Node, the page in Debian's Chromium against ambrel-sim. Built
# where emscripten and node are installed (make deps installs them); the sanitizer build leaves
# it to the normal one.
find_program(AMBREL_EMCMAKE emcmake)
find_program(AMBREL_NODE node)
if(NOT AMBREL_EMCMAKE OR NOT AMBREL_NODE OR AMBREL_SANITIZE)
  message(STATUS "Ambrel Web: not built here (needs emscripten and node; not in a sanitizer build)")
  return()
endif()

include(ExternalProject)
set(AMBREL_WEB_CORE ${CMAKE_BINARY_DIR}/web-core)
set(AMBREL_WEB_SITE ${CMAKE_BINARY_DIR}/web-site)
ExternalProject_Add(web_core
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/web
  BINARY_DIR ${AMBREL_WEB_CORE}
  CONFIGURE_COMMAND ${AMBREL_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G Ninja
                    -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${AMBREL_WEB_CORE}/ambrel_core.wasm ${AMBREL_WEB_CORE}/protocol_tests.js)

add_test(NAME WebCore.protocolTestsUnderNode
  COMMAND ${AMBREL_NODE} --no-experimental-fetch ${AMBREL_WEB_CORE}/protocol_tests.js)
set_tests_properties(WebCore.protocolTestsUnderNode PROPERTIES LABELS web)

set(web_modules ${PROJECT_SOURCE_DIR}/web/node_modules)
if(NOT EXISTS ${web_modules}/esbuild OR NOT EXISTS ${web_modules}/puppeteer-core)
  message(STATUS "Ambrel Web: the page is not built here (run make deps: npm ci in web/)")
  return()
endif()
file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/src/*
     ${PROJECT_SOURCE_DIR}/web/public/*)
add_custom_command(OUTPUT ${AMBREL_WEB_SITE}/index.html
  COMMAND ${AMBREL_NODE} ${PROJECT_SOURCE_DIR}/web/tools/build.mjs --core ${AMBREL_WEB_CORE}
          --out ${AMBREL_WEB_SITE}
  DEPENDS web_core ${AMBREL_WEB_CORE}/ambrel_core.wasm ${web_sources}
          ${PROJECT_SOURCE_DIR}/web/tools/build.mjs
  COMMENT "Ambrel Web: the app's files")
add_custom_target(web_site ALL DEPENDS ${AMBREL_WEB_SITE}/index.html)

find_program(AMBREL_CHROMIUM chromium)
if(AMBREL_CHROMIUM)
  add_test(NAME WebPage.inChromiumAgainstTheVirtualController
    COMMAND ${AMBREL_NODE} --test --test-concurrency=1 ${PROJECT_SOURCE_DIR}/web/tests/)
  set_tests_properties(WebPage.inChromiumAgainstTheVirtualController PROPERTIES LABELS web
    TIMEOUT 300
    ENVIRONMENT "AMBREL_WEB_SITE=${AMBREL_WEB_SITE};AMBREL_SIM=$<TARGET_FILE:ambrel-sim>;AMBREL_CLI=$<TARGET_FILE:ambrel-cli>;CHROMIUM=${AMBREL_CHROMIUM}")
endif()
