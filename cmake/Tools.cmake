# The packer runs in every build, so it is always optimised and never sanitized.
file(GLOB_RECURSE pack_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
list(FILTER pack_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(velmor_pack STATIC ${pack_sources})
target_include_directories(velmor_pack PUBLIC tools)
target_compile_options(velmor_pack PRIVATE -O2)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET librsvg-2.0 cairo gdk-pixbuf-2.0 harfbuzz libpng)
target_link_libraries(velmor_pack PUBLIC fmt::fmt Threads::Threads PRIVATE PkgConfig::DRAWING mp3lame)
velmor_program(velmor-pack tools/pack/main.cpp USES velmor_pack)
add_custom_target(assets ALL
  COMMAND velmor-pack ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/assets
  COMMENT "Packing content/")

velmor_library(velmor_devserver FOLDERS tools/devserver USES velmor_module)
target_include_directories(velmor_devserver PUBLIC tools)
target_link_libraries(velmor_devserver PRIVATE PkgConfig::HTTPLIB)
velmor_program(velmor-devserver tools/devserver/main.cpp USES velmor_devserver)

velmor_library(velmor_drive FOLDERS tools/drive USES velmor_facade velmor_devserver)
velmor_program(velmor-drive tools/drive/main.cpp USES velmor_drive)

# Times mean nothing under the sanitizers, so a checked build makes the benchmarks only when asked for them.
file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(velmor-bench ${bench_sources})
target_link_libraries(velmor-bench PRIVATE velmor_drive PkgConfig::SDL)
velmor_program(velmor-bare-window bench/bare/main.cpp USES PkgConfig::SDL)
add_dependencies(velmor-bench velmor-bare-window)
set_target_properties(velmor-bench velmor-bare-window PROPERTIES EXCLUDE_FROM_ALL ${VELMOR_CHECKED})

foreach(program velmor velmor-devserver velmor-drive velmor-bench)
  add_dependencies(${program} assets)
endforeach()
