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

# Haxe writes ActionScript 3 only, which Flash Player runs from SWF 9 on: it would stamp an
# older version without complaint, and Flash Player would then run none of the script.
# Version 9 has every call the players make (Loader, Sound, NetStream, navigateToURL).
set(VANTORELLE_TEMPLATE_SWF_VERSION 9)
set(VANTORELLE_TEMPLATE_FPS 12)
set(VANTORELLE_TEMPLATE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../dialog/templates/src)
cmake_path(NORMAL_PATH VANTORELLE_TEMPLATE_SOURCE_DIR)
set(VANTORELLE_TEMPLATE_DIR ${CMAKE_BINARY_DIR}/templates)

# The catalogue: file written | program | look | stage width | stage height | background.
set(VANTORELLE_TEMPLATE_CATALOGUE
  "SWFPlayer.swf|SwfPlayer|1|550|400|000000"
  "FLVPlayer.swf|FlvPlayer|1|550|400|FFFFFF"
  "MP3Player01.swf|Mp3Player|1|300|85|FFFFFF"
  "MP3Player02.swf|StyledMp3Player|2|240|60|FFFFFF"
  "MP3Player03.swf|StyledMp3Player|3|240|60|FFFFFF"
  "MP3Player04.swf|StyledMp3Player|4|240|60|FFFFFF"
  "MP3Player05.swf|StyledMp3Player|5|240|60|FFFFFF"
  "Scrolling.swf|ScrollingText|1|700|400|FFFFFF"
  "Album.swf|Album|1|800|600|FFFFFF"
  "Clock01.swf|Clock|1|195|195|FFFFFF"
  "Clock02.swf|Clock|2|160|160|FFFFFF"
  "Clock03.swf|Clock|3|200|240|FFFFFF"
  "Clock04.swf|Clock|4|200|200|FFFFFF"
  "Clock05.swf|Clock|5|200|200|FFFFFF"
  "Clock06.swf|Clock|6|210|210|FFFFFF"
  "Clock07.swf|Clock|7|210|210|FFFFFF"
  "Clock08.swf|Clock|8|210|210|FFFFFF"
  "Clock09.swf|Clock|9|210|210|FFFFFF"
  "Clock10.swf|Clock|10|210|210|FFFFFF"
  "Clock11.swf|Clock|11|210|210|FFFFFF"
  "Clock12.swf|Clock|12|200|200|FFFFFF"
  "Clock13.swf|Clock|13|200|200|FFFFFF"
  "Clock14.swf|Clock|14|200|200|FFFFFF"
  "Clock15.swf|Clock|15|200|200|FFFFFF"
  "Clock16.swf|Clock|16|200|200|FFFFFF"
  "Clock17.swf|Clock|17|200|200|FFFFFF"
  "Clock18.swf|Clock|18|200|200|FFFFFF"
  "Clock19.swf|Clock|19|200|200|FFFFFF"
  "Clock20.swf|Clock|20|200|200|FFFFFF"
  "Clock21.swf|Clock|21|200|200|FFFFFF"
  "Clock22.swf|Clock|22|200|200|FFFFFF"
  "Clock23.swf|Clock|23|200|200|FFFFFF"
  "Clock24.swf|Clock|24|200|200|FFFFFF"
  "Browser.swf|BrowserButton|1|64|64|FFFFFF"
)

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
