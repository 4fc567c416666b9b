# The per-user installer, dist/VantorelleSetup.exe, made by NSIS's makensis from
# installer/vantorelle.nsi. The script learns the builds and the language files from
# an include generated here, so a build or a language added to the tree is installed
# (and uninstalled) without touching the script.
find_program(VANTORELLE_MAKENSIS makensis)

set(VANTORELLE_SETUP ${CMAKE_BINARY_DIR}/dist/VantorelleSetup.exe)

if(NOT VANTORELLE_MAKENSIS)
  message(WARNING "makensis not found: the installer (dist/VantorelleSetup.exe) is not built. "
                  "Install Debian's package nsis (scripts/install-deps.sh does) and configure again.")
  add_custom_target(installer
    COMMAND ${CMAKE_COMMAND} -E echo
            "makensis not found: install Debian's package nsis and configure again"
    COMMAND ${CMAKE_COMMAND} -E false)
  return()
endif()

# Newest PowerPoint first: the edition found first picks its build. A build's number is
# the Office version it is named after ("Addlet11": 11, PowerPoint 2003); the versions it
# serves are the table's last column, each a row of VANTORELLE_FOR_EACH_OFFICE_VERSION.
set(_builds_nsh "; Generated from cmake/AddinBuilds.cmake and Languages/.\n")
set(_versions_nsh "!macro VANTORELLE_FOR_EACH_OFFICE_VERSION MACRO\n")
string(APPEND _builds_nsh "!macro VANTORELLE_FOR_EACH_BUILD MACRO\n")
set(_rows ${VANTORELLE_ADDIN_BUILDS})
list(REVERSE _rows)
set(_addin_files "")
foreach(_row IN LISTS _rows)
  string(REPLACE "|" ";" _fields "${_row}")
  list(GET _fields 0 _name)
  list(GET _fields 6 _served)
  string(REGEX REPLACE "^Addlet0?" "" _office_version "${_name}")
  string(APPEND _builds_nsh "  !insertmacro \${MACRO} ${_name} ${_office_version}\n")
  string(REPLACE " " ";" _served "${_served}")
  foreach(_version IN LISTS _served)
    string(APPEND _versions_nsh "  !insertmacro \${MACRO} ${_name} ${_version}\n")
  endforeach()
  list(APPEND _addin_files ${CMAKE_BINARY_DIR}/bin/${_name}.dll)
endforeach()
string(APPEND _builds_nsh "!macroend\n\n${_versions_nsh}!macroend\n\n")

# The 64-bit builds, carried when the 64-bit build's folder is given (scripts/build.sh
# makes it first). Without it the installer is 32-bit only and says so to a 64-bit
# PowerPoint.
set(VANTORELLE_X64_BIN "" CACHE PATH "bin folder of the 64-bit Windows build, for the installer")
set(_x64_files "")
string(APPEND _builds_nsh "!macro VANTORELLE_FOR_EACH_X64_BUILD MACRO\n")
if(VANTORELLE_X64_BIN)
  foreach(_row IN LISTS VANTORELLE_ADDIN_X64_BUILDS)
    string(REPLACE "|" ";" _fields "${_row}")
    list(GET _fields 0 _name)
    string(REGEX REPLACE "^Addlet0?" "" _office_version "${_name}")
    string(APPEND _builds_nsh "  !insertmacro \${MACRO} ${_name} ${_office_version}\n")
    list(APPEND _x64_files ${VANTORELLE_X64_BIN}/${_name}.dll)
  endforeach()
endif()
string(APPEND _builds_nsh "!macroend\n\n!macro VANTORELLE_FOR_EACH_LANGUAGE MACRO\n")
file(GLOB _languages CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/Languages
     ${PROJECT_SOURCE_DIR}/Languages/*.ini)
list(SORT _languages)
set(_language_files "")
foreach(_language IN LISTS _languages)
  string(APPEND _builds_nsh "  !insertmacro \${MACRO} ${_language}\n")
  list(APPEND _language_files ${PROJECT_SOURCE_DIR}/Languages/${_language})
endforeach()
string(APPEND _builds_nsh "!macroend\n")
set(_builds_include ${CMAKE_BINARY_DIR}/generated/installer/builds.nsh)
file(CONFIGURE OUTPUT ${_builds_include} CONTENT "${_builds_nsh}" @ONLY)

# The user gets the modules without their debugging information (the build's own copies
# keep it): a fifth of the size, and the package is made in seconds.
set(_stage ${CMAKE_BINARY_DIR}/generated/installer/files)
set(_staged_files "")
foreach(_module IN LISTS _addin_files ITEMS ${CMAKE_BINARY_DIR}/bin/Vantorelle.dll)
  get_filename_component(_module_name ${_module} NAME)
  add_custom_command(OUTPUT ${_stage}/${_module_name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}
    COMMAND ${CMAKE_STRIP} --strip-debug -o ${_stage}/${_module_name} ${_module}
    DEPENDS ${_module}
    VERBATIM)
  list(APPEND _staged_files ${_stage}/${_module_name})
endforeach()

# The 64-bit modules, stripped by the 64-bit tools, into a folder of their own.
set(_x64_stage ${_stage}/x64)
set(_x64_definition "")
if(VANTORELLE_X64_BIN)
  set(_x64_definition -DX64_BIN_DIR=${_x64_stage})
  find_program(VANTORELLE_X64_STRIP x86_64-w64-mingw32-strip REQUIRED)
  foreach(_module IN LISTS _x64_files ITEMS ${VANTORELLE_X64_BIN}/Vantorelle.dll)
    get_filename_component(_module_name ${_module} NAME)
    add_custom_command(OUTPUT ${_x64_stage}/${_module_name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_x64_stage}
      COMMAND ${VANTORELLE_X64_STRIP} --strip-debug -o ${_x64_stage}/${_module_name} ${_module}
      DEPENDS ${_module}
      VERBATIM)
    list(APPEND _staged_files ${_x64_stage}/${_module_name})
  endforeach()
endif()

set(_script ${PROJECT_SOURCE_DIR}/installer/vantorelle.nsi)
add_custom_command(OUTPUT ${VANTORELLE_SETUP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
  COMMAND ${VANTORELLE_MAKENSIS} -V2 -WX
          -DVERSION=${PROJECT_VERSION}
          -DBUILDS_NSH=${_builds_include}
          -DBIN_DIR=${_stage}
          ${_x64_definition}
          -DLANGUAGES_DIR=${PROJECT_SOURCE_DIR}/Languages
          -DICON_FILE=${VANTORELLE_ART_DIR}/vantorelle.ico
          -DOUT_FILE=${VANTORELLE_SETUP}
          ${_script}
  DEPENDS ${_script} ${_builds_include} ${_staged_files} ${_language_files}
          ${VANTORELLE_ART_DIR}/vantorelle.ico
  COMMENT "Making the installer dist/VantorelleSetup.exe"
  VERBATIM)
# Part of the default build: it takes a few seconds.
add_custom_target(installer ALL DEPENDS ${VANTORELLE_SETUP})
add_dependencies(installer Vantorelle vantorelle_artwork ${VANTORELLE_ADDIN_TARGETS})
