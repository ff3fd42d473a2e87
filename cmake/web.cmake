# The web build (emcmake): the game for the browser as farmcrowd.js + farmcrowd.wasm + data.
# scripts/build_web.sh drives it and adds the page, the service worker and the manifest.
# Bullet, FreeType, HarfBuzz and FriBidi come from FARMCROWD_WEB_DEPS (scripts/web_deps.sh builds
# them from Debian's sources);
# header-only libraries come from the system's include folder through links of their own, so
# the compiler never sees the system's C library headers.
set(FARMCROWD_WEB_DEPS "" CACHE PATH "Prefix with Bullet and the text libraries built for the web")
if(NOT FARMCROWD_WEB_DEPS)
  message(FATAL_ERROR "the web build needs FARMCROWD_WEB_DEPS (see scripts/build_web.sh)")
endif()

set(WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(dir glm)
  if(NOT EXISTS ${WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(web_bullet INTERFACE)
target_include_directories(web_bullet SYSTEM INTERFACE ${FARMCROWD_WEB_DEPS}/include/bullet)
target_link_libraries(web_bullet INTERFACE ${FARMCROWD_WEB_DEPS}/lib/libBulletDynamics.a
                                           ${FARMCROWD_WEB_DEPS}/lib/libBulletCollision.a
                                           ${FARMCROWD_WEB_DEPS}/lib/libLinearMath.a)

add_library(web_text INTERFACE)
target_include_directories(web_text SYSTEM INTERFACE ${FARMCROWD_WEB_DEPS}/include ${FARMCROWD_WEB_DEPS}/include/harfbuzz
                                                     ${FARMCROWD_WEB_DEPS}/include/freetype2)
target_link_libraries(web_text INTERFACE ${FARMCROWD_WEB_DEPS}/lib/libharfbuzz.a ${FARMCROWD_WEB_DEPS}/lib/libfribidi.a
                                         ${FARMCROWD_WEB_DEPS}/lib/libfreetype.a)

# The shared lists and the web's own come from cmake/sources.cmake.
add_executable(farmcrowd ${WEB_APP_SOURCES} ${ENGINE_SOURCES} ${GL_SOURCES} ${GAME_SOURCES} ${START_SOURCES}
                         ${WEB_HOST_SOURCES} ${TEXT_TABLE_SOURCES})
target_include_directories(farmcrowd PRIVATE src)
target_include_directories(farmcrowd SYSTEM PRIVATE ${WEB_HEADERS})
target_link_libraries(farmcrowd PRIVATE web_bullet web_text)
# -O3 and wasm SIMD (every current phone browser runs it) take about a tenth off the main
# thread's frame against -O2, and bulk memory (memory.copy and memory.fill for copies and fills)
# with float-to-int conversions that need no range checks about 4 % more (scripts/web_bench.sh);
# link-time optimisation took nothing more. Clang warns of private fields no code reads; the SDK
# facade keeps such a record on purpose.
target_compile_options(farmcrowd PRIVATE -O3 -msimd128 -mbulk-memory -mnontrapping-fptoint
                                         -Wno-unused-private-field)
set(WEB_JS_LIBRARY ${CMAKE_SOURCE_DIR}/src/platform/web/browser_page.js)
target_link_options(farmcrowd PRIVATE
  -O3 -msimd128 -mbulk-memory -mnontrapping-fptoint -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  --js-library ${WEB_JS_LIBRARY})
set_target_properties(farmcrowd PROPERTIES SUFFIX ".js" LINK_DEPENDS ${WEB_JS_LIBRARY})
