# The code's layers, each its own target, linked only downward:
#
#   cli (the tool)
#   vanhost (the PowerPoint stand-in)            addin/module (the COM add-in builds)
#   vanhost/automation (the model as automation objects)
#   memory_office (the in-memory Office model)   addin/win32 (late binding)
#                                                dialog/win32 (the dialog's view)
#   addin core                dialog core        platform/win32/com (COM helpers)
#                                                platform adapters
#   common (request, language reader, paths, ports)
#
# Every repository path is included from its root ("common/path.h"), so each layer gets
# an include folder of its own that holds links to the folders and headers it may use
# and nothing else: an include of a higher layer's header does not compile.

# vantorelle_layer_includes(<target> <entry>...)
#
# Gives <target> its include folder. Each entry is a path below the source root, a
# folder or a wildcard of headers ("addin/*.h"); the target sees exactly those. A layer
# built on a lower one may name a whole folder of which the lower one named a part: the
# folder's link holds the part already.
function(vantorelle_layer_includes target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  set(paths "")
  foreach(entry IN LISTS ARGN)
    file(GLOB matches LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
         CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${entry})
    if(NOT matches)
      message(FATAL_ERROR "Layer ${target}: nothing matches ${entry}")
    endif()
    list(APPEND paths ${matches})
  endforeach()
  list(REMOVE_DUPLICATES paths)
  foreach(path IN LISTS paths)
    set(inside_another FALSE)
    foreach(other IN LISTS paths)
      string(FIND "${path}" "${other}/" at)
      if(at EQUAL 0)
        set(inside_another TRUE)
      endif()
    endforeach()
    if(NOT inside_another)
      cmake_path(GET path PARENT_PATH parent)
      file(MAKE_DIRECTORY ${view}/${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${view}/${path} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# What each layer sees.
set(VANTORELLE_COMMON_INCLUDES common)
set(VANTORELLE_PLATFORM_INCLUDES ${VANTORELLE_COMMON_INCLUDES} platform)
# The COM helpers convert text as the platform does, and need nothing else of it.
set(VANTORELLE_COM_INCLUDES platform/win32/com platform/win32/wide_text.h)
set(VANTORELLE_DIALOG_CORE_INCLUDES ${VANTORELLE_COMMON_INCLUDES} dialog/*.h dialog/preparation
    dialog/presenter)
set(VANTORELLE_ADDIN_CORE_INCLUDES ${VANTORELLE_COMMON_INCLUDES} addin/*.h addin/office)
set(VANTORELLE_MEMORY_OFFICE_INCLUDES ${VANTORELLE_ADDIN_CORE_INCLUDES} memory_office)
set(VANTORELLE_ADDIN_WIN32_INCLUDES ${VANTORELLE_ADDIN_CORE_INCLUDES} ${VANTORELLE_COM_INCLUDES}
    addin/win32)
set(VANTORELLE_ADDIN_MODULE_INCLUDES ${VANTORELLE_ADDIN_WIN32_INCLUDES} addin/module platform)
set(VANTORELLE_DIALOG_WIN32_INCLUDES ${VANTORELLE_PLATFORM_INCLUDES} dialog/*.h
    dialog/preparation dialog/presenter dialog/win32)
set(VANTORELLE_CLI_INCLUDES ${VANTORELLE_PLATFORM_INCLUDES} dialog/*.h dialog/preparation
    addin/*.h addin/office memory_office cli)
set(VANTORELLE_OFFICE_AUTOMATION_INCLUDES ${VANTORELLE_MEMORY_OFFICE_INCLUDES}
    ${VANTORELLE_COM_INCLUDES} vanhost/automation)
set(VANTORELLE_VANHOST_INCLUDES ${VANTORELLE_OFFICE_AUTOMATION_INCLUDES} platform vanhost/*.h)
