set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are written with designated initialisers that leave most fields to their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${WUZZLETS_WERROR}>:-Werror>)

# Fused multiply-adds would let the same touches play differently on another processor.
add_compile_options(-ffp-contract=off)

if(WUZZLETS_SANITIZE)
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT CMAKE_BUILD_TYPE)
  # Optimised, with assertions. GCC 12 sees overlapping copies in plain string sums.
  add_compile_options(-O2 -g1 -Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

if(WUZZLETS_SANITIZE)
  add_library(wz_leak_check OBJECT ${PROJECT_SOURCE_DIR}/tools/sanitizers/leakCheck.cpp)
  link_libraries(wz_leak_check)
endif()
