# One INTERFACE target carries the compile policy of every target.
add_library(mv_policy INTERFACE)
# src/ is the one include root: every include names its layer ("core/...", "platform/...").
target_include_directories(mv_policy INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(mv_policy INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(mv_policy INTERFACE
  MV_VERSION_STRING="${PROJECT_VERSION}"
  QT_NO_KEYWORDS)
if(MV_SANITIZE)
  target_compile_options(mv_policy INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(mv_policy INTERFACE -fsanitize=address,undefined)
endif()

# mv_add_sources(<target> <dir>): every .cpp below dir, found again at build time.
function(mv_glob_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()
