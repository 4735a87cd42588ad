# One library per layer, and the build keeps the arrows between them.
#
# A layer's include root (build/layers/<layer>) holds links to its own folders and files only, so
# `#include "platform/vcl/forms.h"` resolves there. A layer sees its own root and, through what it
# links, the roots of the layers below it: a header above it, or beside it, is no file at all.
# The X (Xlib and XCB), Cairo and fontconfig headers sit in the compiler's own search path; a layer that may not
# use them finds fences first: headers of the same names that stop the build.

set(TROMALIX_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
set(TROMALIX_FENCES ${CMAKE_BINARY_DIR}/fences)
set(TROMALIX_FENCED X11 XCB CAIRO FONTCONFIG)

# A fence for the headers of `library` found under `subdir` of `includedir`.
function(tromalix_fence library includedir subdir)
  file(GLOB_RECURSE headers RELATIVE ${includedir} ${includedir}/${subdir}/*.h)
  foreach(header ${headers})
    file(CONFIGURE OUTPUT ${TROMALIX_FENCES}/${library}/${header}
         CONTENT "#error \"<${header}> is ${library}'s: not for this layer (README, Layout)\"\n")
  endforeach()
endfunction()

# An include root named `name` showing `paths` (folders or files, relative to the source dir).
function(tromalix_include_root name)
  set(root ${TROMALIX_LAYER_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})  # the links only, never what they point at
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
endfunction()

# `target` links `libraries`, every member of each: the form reader finds classes and resources by
# the registrations their files make, which no code refers to.
function(tromalix_link target scope)
  foreach(library ${ARGN})
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()

# The fences of every fenced library but those in `uses`.
function(tromalix_fences target)
  foreach(library ${TROMALIX_FENCED})
    if(NOT library IN_LIST ARGN)
      target_include_directories(${target} BEFORE PRIVATE ${TROMALIX_FENCES}/${library})
    endif()
  endforeach()
endfunction()

# tromalix_layer(name SOURCES ... SHOWS ... [BELOW layers...] [USES fenced libraries...])
function(tromalix_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;SHOWS;BELOW;USES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  tromalix_include_root(${name} ${ARG_SHOWS})
  target_include_directories(${name} PUBLIC ${TROMALIX_LAYER_ROOTS}/${name})
  tromalix_link(${name} PUBLIC ${ARG_BELOW})
  tromalix_fences(${name} ${ARG_USES})
endfunction()
