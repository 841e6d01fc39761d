set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")  # thin archives: objects are not copied
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Game arithmetic must give the server's results, so nothing may be fused. Designated initialisers leave out members.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# The leaks that the checker of a sanitized build lets pass, which every program carries.
file(READ cmake/leak-suppressions.txt VELMOR_LEAK_SUPPRESSIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/leak-suppressions.txt)
configure_file(src/platform/display/LeakSuppressions.h.in generated/platform/display/LeakSuppressions.h @ONLY)

add_library(velmor_options INTERFACE)
target_include_directories(velmor_options INTERFACE src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(velmor_options INTERFACE fmt::fmt Threads::Threads)
if(VELMOR_CHECKED)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,alignment,pointer-overflow -fno-sanitize-recover=all)
  target_compile_options(velmor_options INTERFACE -Werror ${sanitizers} --param=asan-instrumentation-with-call-threshold=0)
  target_compile_definitions(velmor_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(velmor_options INTERFACE ${sanitizers})
elseif(VELMOR_FUZZ)
  target_compile_options(velmor_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(velmor_options INTERFACE -fsanitize=address,undefined)
endif()

set(VELMOR_PRECOMPILED_HEADERS
  <algorithm> <any> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
  <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
# What nearly every view and mediator includes. It halves the time that each of them takes to compile.
set(VELMOR_VIEW_HEADERS
  <component/ComponentFactory.h> <component/GPopup.h> <component/GScreen.h> <component/layout/HBox.h>
  <component/layout/VBox.h> <core/text/Langage.h> <platform/event/Observable.h> <platform/mvc/Command.h>
  <platform/mvc/Facade.h> <platform/mvc/Mediator.h> <platform/mvc/Proxy.h> <platform/tween/Tween.h>)

# velmor_library(NAME FOLDERS folder... [FILES pattern...] [USES target...]): every source in the folders but main.cpp.
function(velmor_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;FILES;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  if(ARG_FILES)
    file(GLOB files CONFIGURE_DEPENDS ${ARG_FILES})
    list(APPEND sources ${files})
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC velmor_options ${ARG_USES})
  target_precompile_headers(${name} PRIVATE ${VELMOR_PRECOMPILED_HEADERS})
endfunction()

# velmor_program(NAME main.cpp [USES target...])
function(velmor_program name main)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()
