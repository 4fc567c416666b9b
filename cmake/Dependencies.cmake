# zlib: Debian's for the native build, libz-mingw-w64-dev when cross-compiling. Windows
# modules link it statically: PowerPoint loads the add-in from its own folder, where
# no zlib1.dll would be found.
if(WIN32)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
find_package(ZLIB REQUIRED)

# CLI11 and nlohmann-json are header-only. The cross build must not see the whole of
# /usr/include (glibc's headers would shadow mingw's), so it gets a folder that holds
# just these two.
set(_hdr ${CMAKE_BINARY_DIR}/third_party_include)
file(MAKE_DIRECTORY ${_hdr})
foreach(_dir CLI nlohmann)
  if(NOT EXISTS /usr/include/${_dir})
    message(FATAL_ERROR "/usr/include/${_dir} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${_dir} ${_hdr}/${_dir} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${_hdr})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_hdr})

if(VANTORELLE_TESTS)
  # GoogleTest from Debian's sources, so that the same version serves both builds.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# The LZMA SDK's decoder, as C sources from Debian's lzma-dev. The cross toolchain looks
# for headers only below its own root, so the folder is looked up outside it. Its headers
# are given to the one small target that wraps the decoder: the xz headers of
# liblzma-dev live in a folder of the same name.
find_path(VANTORELLE_LZMA_SDK LzmaDec.c PATHS /usr/include/lzma NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT VANTORELLE_LZMA_SDK)
  message(FATAL_ERROR "The LZMA SDK's sources (/usr/include/lzma/LzmaDec.c) are missing: "
                      "run scripts/install-deps.sh")
endif()
