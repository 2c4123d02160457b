# The layering check: reads every #include of the sources below SRC and fails
# when one points the wrong way. No compiler and no Python, only CMake:
#
#     cmake -DSRC=<repo>/src -P tests/layering/LayeringCheck.cmake
#
# The layers (docs/architecture.md says why):
#   core      includes only core (and the standard library: no Qt header);
#             a folder of core includes only itself and the folders before it
#             in CoreOrder below
#   platform  core, platform
#   report    core, report (QtGui only; used by gui and cli)
#   cli       core, platform, report, cli
#   gui       core, platform, report, gui
#   sim       core, sim (no Qt header)
# Every quoted include names its layer from src/ ("core/channels/ChannelOps.h").

cmake_minimum_required(VERSION 3.22)

if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<source folder> -P LayeringCheck.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SRC}/core")
  message(FATAL_ERROR "layering: ${SRC} holds no core/ folder")
endif()

# Core's folders from the bottom up: each may include the ones before it.
set(CoreOrder base text app document channels features radio exchange transfer report diag)
list(JOIN CoreOrder " < " orderText)

# Files whose includes are let through for now, each with the change that ends it.
#   core/channels/ChannelClipboard.cpp: moves to core/exchange (the table form of
#   the clipboard is an exchange format); drop the entry when it has moved.
set(Exceptions)

set(Layers core platform report cli gui sim)
set(Allowed_core core)
set(Allowed_platform core platform)
set(Allowed_report core report)
set(Allowed_cli core platform report cli)
set(Allowed_gui core platform report gui)
set(Allowed_sim core sim)
# The layers that must build without Qt.
set(NoQt core sim)

set(violations "")
set(count 0)
macro(violation text)
  string(APPEND violations "  ${text}\n")
  math(EXPR count "${count} + 1")
endmacro()

# Every core folder must have its place in the order.
file(GLOB coreEntries LIST_DIRECTORIES true RELATIVE "${SRC}/core" "${SRC}/core/*")
foreach(folder IN LISTS coreEntries)
  if(IS_DIRECTORY "${SRC}/core/${folder}" AND NOT folder IN_LIST CoreOrder)
    violation("core/${folder}/: a core folder without a place in CoreOrder (tests/layering/LayeringCheck.cmake)")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.hpp" "${SRC}/*.cpp" "${SRC}/*.cc")
list(SORT files)
foreach(exception IN LISTS Exceptions)
  if(NOT exception IN_LIST files)
    message(STATUS "layering: the exception for ${exception} is no longer needed: drop it")
  endif()
endforeach()
foreach(file IN LISTS files)
  if(file IN_LIST Exceptions)
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" layer "${file}")
  if(NOT layer IN_LIST Layers)
    continue()  # a file beside the layers (none today): nothing to say
  endif()
  set(coreRank -1)
  if(layer STREQUAL "core")
    string(REGEX MATCH "^core/([^/]+)/" _ "${file}")
    list(FIND CoreOrder "${CMAKE_MATCH_1}" coreRank)
    if(coreRank LESS 0 AND NOT CMAKE_MATCH_1 STREQUAL "")
      continue()  # its folder was named above
    elseif(coreRank LESS 0)
      violation("${file}: a core file outside the folders of CoreOrder")
      continue()
    endif()
  endif()

  file(STRINGS "${SRC}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      # A system header: only Qt's matter ("QString", "QtCore/qglobal.h").
      if(layer IN_LIST NoQt AND CMAKE_MATCH_1 MATCHES "^Q")
        violation("${file}: #include <${CMAKE_MATCH_1}>: ${layer} includes no Qt header")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[^/]+" targetLayer "${target}")
    if(NOT target MATCHES "/" OR NOT targetLayer IN_LIST Layers)
      violation("${file}: #include \"${target}\": an include names its layer from src/")
      continue()
    endif()
    if(NOT targetLayer IN_LIST Allowed_${layer})
      violation("${file}: #include \"${target}\": ${layer} does not include ${targetLayer}")
      continue()
    endif()
    if(layer STREQUAL "core")
      string(REGEX MATCH "^core/([^/]+)/" _ "${target}")
      set(targetFolder "${CMAKE_MATCH_1}")
      list(FIND CoreOrder "${targetFolder}" targetRank)
      if(targetRank LESS 0)
        violation("${file}: #include \"${target}\": no such core folder in CoreOrder")
      elseif(targetRank GREATER coreRank)
        string(REGEX MATCH "^core/([^/]+)/" _ "${file}")
        violation("${file}: #include \"${target}\": core/${CMAKE_MATCH_1} is below core/${targetFolder}")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files fileCount)
if(count GREATER 0)
  message(FATAL_ERROR "layering: ${count} include(s) against the layers, in ${fileCount} files:\n${violations}"
                      "core, from the bottom up: ${orderText}\n")
endif()
message(STATUS "layering: ${fileCount} files, every include points downwards")
