# The code's layers, each its own target, linked only downward:
#
#   cli (the tool)
#   vanhost (the PowerPoint stand-in)            addin/module (the COM add-in builds)
#   vanhost/automation (the model as automation objects)
#   memory_office (the in-memory Office model)   addin/win32 (COM, late binding)
#                                                dialog/win32 (the dialog's view)
#   addin core                dialog core                platform adapters
#   common (request, language reader, paths, ports)
#
# Every repository path is included from its root ("common/path.h"), so each layer gets
# an include folder of its own that holds links to the folders and headers it may use
# and nothing else: an include of a higher layer's header does not compile.

# vantorelle_layer_includes(<target> <entry>...)
#
# Gives <target> its include folder. Each entry is a path below the source root, a
# folder or a wildcard of headers ("addin/*.h"); the target sees exactly those.
function(vantorelle_layer_includes target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  foreach(entry IN LISTS ARGN)
    file(GLOB matches LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
         CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${entry})
    if(NOT matches)
      message(FATAL_ERROR "Layer ${target}: nothing matches ${entry}")
    endif()
    foreach(match IN LISTS matches)
      cmake_path(GET match PARENT_PATH parent)
      file(MAKE_DIRECTORY ${view}/${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${match} ${view}/${match} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# What each layer sees.
set(VANTORELLE_COMMON_INCLUDES common)
set(VANTORELLE_PLATFORM_INCLUDES ${VANTORELLE_COMMON_INCLUDES} platform)
set(VANTORELLE_DIALOG_CORE_INCLUDES ${VANTORELLE_COMMON_INCLUDES} dialog/*.h dialog/preparation
    dialog/presenter)
set(VANTORELLE_ADDIN_CORE_INCLUDES ${VANTORELLE_COMMON_INCLUDES} addin/*.h addin/office)
set(VANTORELLE_MEMORY_OFFICE_INCLUDES ${VANTORELLE_ADDIN_CORE_INCLUDES} memory_office)
set(VANTORELLE_ADDIN_WIN32_INCLUDES ${VANTORELLE_ADDIN_CORE_INCLUDES} addin/win32)
set(VANTORELLE_ADDIN_MODULE_INCLUDES ${VANTORELLE_ADDIN_WIN32_INCLUDES} addin/module platform)
set(VANTORELLE_DIALOG_WIN32_INCLUDES ${VANTORELLE_PLATFORM_INCLUDES} dialog/*.h
    dialog/preparation dialog/presenter dialog/win32 addin/win32/com/com_ptr.h)
set(VANTORELLE_CLI_INCLUDES ${VANTORELLE_PLATFORM_INCLUDES} dialog/*.h dialog/preparation
    addin/*.h addin/office memory_office cli)
set(VANTORELLE_OFFICE_AUTOMATION_INCLUDES ${VANTORELLE_MEMORY_OFFICE_INCLUDES} addin/win32/com
    vanhost/automation)
set(VANTORELLE_VANHOST_INCLUDES ${VANTORELLE_OFFICE_AUTOMATION_INCLUDES} platform vanhost/*.h)
