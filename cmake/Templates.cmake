# The player movies: Haxe programs compiled into compressed SWF files at build time.
# Haxe runs on the build machine in the native and in the cross build alike.

# Another build tree of this source may have built them already (the cross build takes
# the native build's): then they are used from there and Haxe is not run again.
set(VANTORELLE_PREBUILT_TEMPLATES "" CACHE PATH
    "Folder of player movies built by another build tree of this source")

if(NOT VANTORELLE_PREBUILT_TEMPLATES)
  find_program(HAXE_EXECUTABLE haxe)
endif()
if(NOT VANTORELLE_PREBUILT_TEMPLATES AND NOT HAXE_EXECUTABLE)
  message(FATAL_ERROR "haxe was not found; it builds the player movies. Run scripts/install-deps.sh "
                      "(Debian package haxe) or set HAXE_EXECUTABLE.")
endif()

set(VANTORELLE_TEMPLATE_FPS 12)
set(VANTORELLE_TEMPLATE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialog/templates/src)
cmake_path(NORMAL_PATH VANTORELLE_TEMPLATE_SOURCE_DIR)
set(VANTORELLE_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/templates)

# The catalogue: every movie the build makes, with its program, look, stage and background,
# kept in one data file that the player tests read too. A change to it configures anew.
set(VANTORELLE_TEMPLATE_CATALOGUE_FILE ${CMAKE_CURRENT_LIST_DIR}/../dialog/templates/catalogue.json)
cmake_path(NORMAL_PATH VANTORELLE_TEMPLATE_CATALOGUE_FILE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VANTORELLE_TEMPLATE_CATALOGUE_FILE})

# Reads one field of the catalogue's entry `index` into `out`, stopping the configuration
# with the entry's place when the field is missing or not of the form `pattern`.
function(_vantorelle_catalogue_field out json index field pattern)
  string(JSON value ERROR_VARIABLE error GET "${json}" movies ${index} ${field})
  if(error)
    message(FATAL_ERROR "${VANTORELLE_TEMPLATE_CATALOGUE_FILE}: movie ${index}: ${error}")
  elseif(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${VANTORELLE_TEMPLATE_CATALOGUE_FILE}: movie ${index}: \"${field}\" is \"${value}\"")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# Each movie as "file|program|look|width|height|background", the form the tests of the
# built movies take it in.
file(READ ${VANTORELLE_TEMPLATE_CATALOGUE_FILE} _catalogue_json)
string(JSON _movie_count ERROR_VARIABLE _catalogue_error LENGTH "${_catalogue_json}" movies)
if(_catalogue_error OR _movie_count EQUAL 0)
  message(FATAL_ERROR "${VANTORELLE_TEMPLATE_CATALOGUE_FILE}: no list \"movies\" (${_catalogue_error})")
endif()
set(VANTORELLE_TEMPLATE_CATALOGUE)
math(EXPR _last_movie "${_movie_count} - 1")
foreach(_index RANGE ${_last_movie})
  _vantorelle_catalogue_field(_file "${_catalogue_json}" ${_index} file "^[A-Za-z0-9_]+\\.swf$")
  _vantorelle_catalogue_field(_program "${_catalogue_json}" ${_index} program "^[A-Z][A-Za-z0-9_]*$")
  _vantorelle_catalogue_field(_look "${_catalogue_json}" ${_index} look "^[1-9][0-9]*$")
  _vantorelle_catalogue_field(_width "${_catalogue_json}" ${_index} width "^[1-9][0-9]*$")
  _vantorelle_catalogue_field(_height "${_catalogue_json}" ${_index} height "^[1-9][0-9]*$")
  _vantorelle_catalogue_field(_background "${_catalogue_json}" ${_index} background "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
  list(APPEND VANTORELLE_TEMPLATE_CATALOGUE "${_file}|${_program}|${_look}|${_width}|${_height}|${_background}")
endforeach()

file(GLOB_RECURSE _template_haxe_files CONFIGURE_DEPENDS ${VANTORELLE_TEMPLATE_SOURCE_DIR}/*.hx)

# Compiles one program into ${VANTORELLE_TEMPLATE_DIR}/<file> with the stage it is to have;
# the look and the stage size reach the program as defines.
function(vantorelle_add_template file program look width height colour)
  set(output ${VANTORELLE_TEMPLATE_DIR}/${file})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${HAXE_EXECUTABLE} -cp ${VANTORELLE_TEMPLATE_SOURCE_DIR} -main ${program}
            -swf ${output} -swf-version ${VANTORELLE_TEMPLATE_SWF_VERSION}
            -swf-header ${width}:${height}:${VANTORELLE_TEMPLATE_FPS}:${colour}
            -D stage_width=${width} -D stage_height=${height} -D look=${look}
            --no-traces -dce full
    DEPENDS ${_template_haxe_files}
    COMMENT "Compiling player movie ${file}"
    VERBATIM)
  set(_template_outputs ${_template_outputs} ${output} PARENT_SCOPE)
endfunction()

set(_template_outputs)
if(VANTORELLE_PREBUILT_TEMPLATES)
  set(VANTORELLE_TEMPLATE_DIR ${VANTORELLE_PREBUILT_TEMPLATES})
  foreach(_row IN LISTS VANTORELLE_TEMPLATE_CATALOGUE)
    string(REPLACE "|" ";" _fields "${_row}")
    list(GET _fields 0 _file)
    list(APPEND _template_outputs ${VANTORELLE_TEMPLATE_DIR}/${_file})
  endforeach()
else()
  file(MAKE_DIRECTORY ${VANTORELLE_TEMPLATE_DIR})
  foreach(_row IN LISTS VANTORELLE_TEMPLATE_CATALOGUE)
    string(REPLACE "|" ";" _fields "${_row}")
    vantorelle_add_template(${_fields})
  endforeach()
endif()

set(VANTORELLE_TEMPLATE_FILES ${_template_outputs})
add_custom_target(vantorelle_templates ALL DEPENDS ${VANTORELLE_TEMPLATE_FILES})
