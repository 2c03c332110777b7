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

# The page has one thread, so nothing links a thread library.
add_library(Threads::Threads INTERFACE IMPORTED)
