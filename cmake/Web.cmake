# The browser build: the same game sources, compiled by emscripten into zelvane.js and zelvane.wasm.
# It bakes nothing, for the bakes run natively: it takes the data of a desktop build folder.

set(ZELVANE_WEB_LIBRARIES "" CACHE PATH "SDL2 and the other libraries built for the browser")
set(ZELVANE_BAKED_DATA "" CACHE PATH "The data folder of a desktop build")
if(NOT IS_DIRECTORY "${ZELVANE_WEB_LIBRARIES}/lib/pkgconfig" OR NOT IS_DIRECTORY "${ZELVANE_BAKED_DATA}")
  message(FATAL_ERROR "The browser build needs ZELVANE_WEB_LIBRARIES and ZELVANE_BAKED_DATA; ./play-web sets both")
endif()
# Only those libraries, never the machine's own, which are built for it and not for the browser.
set(ENV{PKG_CONFIG_LIBDIR} "${ZELVANE_WEB_LIBRARIES}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# pkg-config names them, and CMake, which looks for libraries only inside the browser's own system root,
# would not find them where they are.
link_directories(${ZELVANE_WEB_LIBRARIES}/lib)

# emcc's link runs JavaScript tools under Node.js, which finds Debian's modules only when told where.
set(node_modules /usr/share/nodejs CACHE PATH "Where Node.js finds acorn, which emcc needs")
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${node_modules})

# The game throws DataError when its data is wrong, and catches it to say so.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Filled in where the desktop's standard library has what this one lacks.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/src/platform/web/standard_library.h)

# JSON is read by a library of headers alone. Only its own folder is taken from the machine's, since the
# machine's other headers are not for the browser.
find_path(json_include nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_headers ${CMAKE_BINARY_DIR}/json-headers)
file(MAKE_DIRECTORY ${json_headers})
file(CREATE_LINK ${json_include}/nlohmann ${json_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_headers})

# Two games are built from the same sources, and the page loads the one that it can run. A browser gives a
# page shared memory only when the page is isolated from others' (web/index.html), and there the game has
# threads: its sound is mixed on the browser's audio thread, in the page's memory (platform/web/speaker.h),
# which the page's work cannot hold up, and its pictures are decoded beside the page. Every object is compiled for
# threads, which share the one memory, and the web libraries are too (scripts/web.sh). Elsewhere, as a phone
# at a plain http address of the local network is, the page has one thread, and the game does all in turn.
option(ZELVANE_WEB_THREADS "Build the game with threads, for a page that shares memory" ON)
if(ZELVANE_WEB_THREADS)
  add_compile_options(-pthread)
  set(zelvane_threads ON)
  # The one thread for work in the background (platform/sdl/side_by_side.h) is ready before the game starts,
  # so that it does not wait for the page to start a worker. The sound is mixed on the browser's audio
  # thread, by an instance of the game's own, which needs no worker of the pool.
  add_link_options(-pthread -sPTHREAD_POOL_SIZE=1)
  # Memory that grows is read from JavaScript through views that are renewed after each growth, which costs
  # only where JavaScript reads the game's memory: for the canvas's pixels, once a picture.
  add_link_options(-Wno-pthreads-mem-growth)
  # The page, and the workers in which the game's other threads run the same script.
  set(web_environment web,worker)
else()
  set(web_environment web)
endif()
add_library(Threads::Threads INTERFACE IMPORTED)
