# The one source list, for every build (CMakeLists.txt and cmake/web.cmake include it): the
# engine and the game declared once, and each host's own parts named here. A new host adds its
# list below and takes ENGINE_SOURCES, GL_SOURCES, GAME_SOURCES and START_SOURCES as they are,
# plus one store backend (see src/platform/host.h).
set(src ${CMAKE_CURRENT_SOURCE_DIR}/src)

# The engine core, every host's: no window, GL, font library, network or game code in here.
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${src}/platform/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "src/platform/(desktop|gl|web)/")
# The OpenGL renderer, kept to calls OpenGL ES 3.0 also has, for every host with a GL context.
file(GLOB GL_SOURCES CONFIGURE_DEPENDS ${src}/platform/gl/*.cpp)
# The game: progress, match, match flow, menu, SDK layer and scene content.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
     ${src}/progress/*.cpp ${src}/match/*.cpp ${src}/match_flow/*.cpp ${src}/menu/*.cpp ${src}/sdk/*.cpp
     ${src}/content/*.cpp)
# The start-up every host calls (hosts::startGame).
set(START_SOURCES ${src}/hosts/start_game.cpp)

# The desktop's own parts of the engine core and the renderer: the store backend (the SQLite
# file and its checkpoint thread) and PNG files (zlib, screenshots).
set(DESKTOP_ENGINE_SOURCES ${src}/platform/settings_store.cpp ${src}/platform/store_file.cpp
                           ${src}/platform/wal_checkpointer.cpp ${src}/platform/render/png_writer.cpp)
set(DESKTOP_GL_SOURCES ${src}/platform/gl/screenshot.cpp)
# The desktop host: SDL2 window, input and sound, the host loop and the system device.
file(GLOB DESKTOP_HOST_SOURCES CONFIGURE_DEPENDS ${src}/platform/desktop/*.cpp)
# The desktop's stand-ins for the phone hosts: the Android activity and the iOS host, with the
# ad screens they draw over the game.
file(GLOB PHONE_SIMULATOR_SOURCES CONFIGURE_DEPENDS ${src}/hosts/*.cpp)
list(REMOVE_ITEM PHONE_SIMULATOR_SOURCES ${START_SOURCES})
# The desktop app: the game's command line, headless runs, balance runs.
file(GLOB_RECURSE DESKTOP_APP_SOURCES CONFIGURE_DEPENDS ${src}/app/*.cpp)
list(FILTER DESKTOP_APP_SOURCES EXCLUDE REGEX "src/app/web/")

# The web host: the page's canvas, input, Web Audio, storage as the store backend (in place of
# the desktop's) and its main.
file(GLOB WEB_HOST_SOURCES CONFIGURE_DEPENDS ${src}/platform/web/*.cpp)
set(WEB_APP_SOURCES ${src}/app/web/main.cpp ${src}/app/trace_writer.cpp ${src}/app/crowds_command.cpp)

list(REMOVE_ITEM ENGINE_SOURCES ${DESKTOP_ENGINE_SOURCES})
list(REMOVE_ITEM GL_SOURCES ${DESKTOP_GL_SOURCES})
unset(src)
