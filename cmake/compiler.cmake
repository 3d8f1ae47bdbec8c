# How every source file is compiled, and tidetown_compile(), which applies it to a target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  # Without the sloppiness, ccache gives up on any file that uses a precompiled header. The header is compiled from
  # standard input, which ccache's preprocessor cannot find again, so it takes the includes from the compiler's .d file.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

set(common_flags -O1 -gline-tables-only -DGLM_FORCE_CTOR_INIT -D_GLIBCXX_ASSERTIONS -pthread)
if(TIDETOWN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  list(APPEND common_flags ${sanitizers})
  add_link_options(${sanitizers})
endif()
add_compile_options(${common_flags} -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -pthread)

# CMake's own precompiled headers are tied to one set of include paths, and to this checkout's path, which would keep
# ccache from sharing objects between checkouts. The arguments after `header` are further flags. ccache knows the
# header by its `.sum`, a digest of everything that went into it (cmake/pch_sum.cmake).
function(tidetown_precompile name header)
  set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(CONFIGURE OUTPUT ${pch}.flags CONTENT "${common_flags} ${ARGN} ${CMAKE_CXX_COMPILER_VERSION}\n")
  add_custom_command(
    OUTPUT ${pch} ${pch}.sum
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${common_flags} ${ARGN} -I${CMAKE_SOURCE_DIR}/src
            -fpch-instantiate-templates -Wno-pragma-once-outside-header -MD -MF ${pch}.d -x c++-header - -o ${pch}
            < ${header}
    COMMAND ${CMAKE_COMMAND} -DDEPFILE=${pch}.d -DFLAGS=${pch}.flags -DOUT=${pch}.sum
            -P ${CMAKE_SOURCE_DIR}/cmake/pch_sum.cmake
    DEPENDS ${header} ${pch}.flags ${CMAKE_SOURCE_DIR}/cmake/pch_sum.cmake
    DEPFILE ${pch}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(precompile-${name} DEPENDS ${pch})
endfunction()

tidetown_precompile(pch.h ${CMAKE_SOURCE_DIR}/src/pch.h)
# The tests' own code is not worth optimising: they compile twice as fast without.
tidetown_precompile(tests.h ${CMAKE_SOURCE_DIR}/tests/pch.h -O0 -DGTEST_HAS_PTHREAD=1)

# Gives `target` every .cpp file under `folder`. No list names a source file.
function(tidetown_compile target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PRIVATE src)
  set(pch pch.h)
  if(folder STREQUAL tests)
    set(pch tests.h)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}.pch")
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${pch}.pch)
  add_dependencies(${target} precompile-${pch})
endfunction()
