# One place for compiler flags shared by every target of the project.
add_library(halvora_warnings INTERFACE)
target_compile_options(halvora_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  $<$<BOOL:${HALVORA_WERROR}>:-Werror>)

if(HALVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # Both programs must run on a bare Windows: no MinGW runtime DLLs beside them.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
endif()

# Scene arithmetic must be bit-exact across compilers and targets: no contraction
# into fused multiply-adds, no reassociation. Applied to the scene and its tests.
add_library(halvora_strict_float INTERFACE)
# x86-64 does its float and double arithmetic in SSE registers, so there is no excess precision.
target_compile_options(halvora_strict_float INTERFACE -ffp-contract=off -fno-fast-math)
