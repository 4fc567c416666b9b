# The product's pictures, made at build time. Their sources are SVG drawings in art/,
# rasterised by rsvg-convert (librsvg2-bin) and packed into icon files by icotool
# (icoutils). The previews of the MP3 players and the clocks are not drawn by hand: the
# Haxe program dialog/templates/previews/Previews.hx draws each player of the catalogue
# with the players' own drawing code and looks into an SVG file, so a changed look changes
# its preview. Everything lands in ${VANTORELLE_ART_DIR}; the dialog library takes the
# icons as resources (VANTORELLE_ART_RESOURCES), the add-in its button picture
# (VANTORELLE_BUTTON_PICTURE), and the player tests compare the previews' PNG files with
# the players.
find_program(VANTORELLE_RSVG_CONVERT rsvg-convert)
find_program(VANTORELLE_ICOTOOL icotool)
if(NOT HAXE_EXECUTABLE)
  find_program(HAXE_EXECUTABLE haxe)
endif()
if(NOT VANTORELLE_RSVG_CONVERT OR NOT VANTORELLE_ICOTOOL OR NOT HAXE_EXECUTABLE)
  message(FATAL_ERROR "rsvg-convert, icotool and haxe make the pictures. Run scripts/install-deps.sh "
                      "(Debian packages librsvg2-bin, icoutils and haxe).")
endif()

set(_art_source ${PROJECT_SOURCE_DIR}/art)
set(VANTORELLE_ART_DIR ${CMAKE_BINARY_DIR}/artwork)
file(MAKE_DIRECTORY ${VANTORELLE_ART_DIR}/previews)
set(_art_icons)

# Rasterises `svg` at each size (square unless WIDTH and HEIGHT are given) and packs the
# pictures into the icon file `name`.ico.
function(_vantorelle_icon name svg)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "WIDTH;HEIGHT" "SIZES")
  set(output ${VANTORELLE_ART_DIR}/${name}.ico)
  set(commands)
  set(pictures)
  if(arg_WIDTH)
    set(picture ${VANTORELLE_ART_DIR}/${name}.png)
    list(APPEND commands COMMAND ${VANTORELLE_RSVG_CONVERT} -w ${arg_WIDTH} -h ${arg_HEIGHT} -o ${picture} ${svg})
    list(APPEND pictures ${picture})
  endif()
  foreach(size IN LISTS arg_SIZES)
    set(picture ${VANTORELLE_ART_DIR}/${name}-${size}.png)
    list(APPEND commands COMMAND ${VANTORELLE_RSVG_CONVERT} -w ${size} -h ${size} -o ${picture} ${svg})
    list(APPEND pictures ${picture})
  endforeach()
  add_custom_command(OUTPUT ${output} ${pictures}
    ${commands}
    COMMAND ${VANTORELLE_ICOTOOL} -c -o ${output} ${pictures}
    DEPENDS ${svg}
    COMMENT "Drawing ${name}.ico"
    VERBATIM)
  set(_art_icons ${_art_icons} ${output} PARENT_SCOPE)
endfunction()

# The resource numbers, from the header the library's code finds them by.
file(STRINGS ${PROJECT_SOURCE_DIR}/dialog/win32/artwork_ids.h _id_lines REGEX "^#define VANTORELLE_[A-Z_]+ [0-9]+$")
foreach(_line IN LISTS _id_lines)
  string(REGEX REPLACE "^#define ([A-Z_]+) ([0-9]+)$" "\\1;\\2" _pair "${_line}")
  list(GET _pair 0 _name)
  list(GET _pair 1 ${_name})
endforeach()

set(_resources "// Written by cmake/Artwork.cmake: the dialog library's pictures.\n")
macro(_art_resource number name)
  string(APPEND _resources "${number} ICON \"${VANTORELLE_ART_DIR}/${name}.ico\"\n")
endmacro()

_vantorelle_icon(vantorelle ${_art_source}/icons/vantorelle.svg SIZES 16 24 32 48)
_art_resource(${VANTORELLE_PRODUCT_ICON} vantorelle)

# The page icons, one per kind in the page list's order (cmake/InsertKinds.cmake), in
# the numbers below the picker's glyph.
set(_number ${VANTORELLE_FIRST_PAGE_ICON})
foreach(_kind IN LISTS VANTORELLE_KINDS)
  string(REPLACE "|" ";" _fields "${_kind}")
  list(GET _fields 5 _page)
  _vantorelle_icon(page-${_page} ${_art_source}/pages/${_page}.svg SIZES 32)
  _art_resource(${_number} page-${_page})
  math(EXPR _number "${_number} + 1")
endforeach()
if(_number GREATER VANTORELLE_PICKER_GLYPH)
  message(FATAL_ERROR "The page icons reach the picker's glyph: renumber dialog/win32/artwork_ids.h")
endif()

_vantorelle_icon(picker ${_art_source}/glyphs/picker.svg SIZES 16)
_art_resource(${VANTORELLE_PICKER_GLYPH} picker)
set(_number ${VANTORELLE_FIRST_ALBUM_GLYPH})
foreach(_glyph add delete up down)
  _vantorelle_icon(album-${_glyph} ${_art_source}/glyphs/album-${_glyph}.svg SIZES 16)
  _art_resource(${_number} album-${_glyph})
  math(EXPR _number "${_number} + 1")
endforeach()

# The previews: one SVG per MP3 player and clock of the catalogue, by its look number.
set(_preview_source ${PROJECT_SOURCE_DIR}/dialog/templates/previews)
file(GLOB_RECURSE _preview_haxe_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/dialog/templates/src/*.hx ${_preview_source}/*.hx)
set(_preview_drawings)
set(_previews)
foreach(_row IN LISTS VANTORELLE_TEMPLATE_CATALOGUE)
  string(REPLACE "|" ";" _fields "${_row}")
  list(GET _fields 1 _program)
  list(GET _fields 2 _look)
  if(_look LESS 10)
    set(_look "0${_look}")
  endif()
  if(_program STREQUAL "Clock")
    list(APPEND _previews "clock${_look}|50|50")
  elseif(_program MATCHES "Mp3Player$")
    list(APPEND _previews "mp3player${_look}|160|40")
  endif()
endforeach()
list(SORT _previews)
foreach(_preview IN LISTS _previews)
  string(REPLACE "|" ";" _fields "${_preview}")
  list(GET _fields 0 _name)
  list(APPEND _preview_drawings ${VANTORELLE_ART_DIR}/previews/${_name}.svg)
endforeach()
add_custom_command(OUTPUT ${_preview_drawings}
  COMMAND ${HAXE_EXECUTABLE} -cp ${PROJECT_SOURCE_DIR}/dialog/templates/src -cp ${_preview_source}
          --run Previews ${VANTORELLE_TEMPLATE_CATALOGUE_FILE} ${VANTORELLE_ART_DIR}/previews
  DEPENDS ${_preview_haxe_files} ${VANTORELLE_TEMPLATE_CATALOGUE_FILE}
  COMMENT "Drawing the previews of the MP3 players and the clocks"
  VERBATIM)
set(_number_mp3player ${VANTORELLE_FIRST_PLAYER_PREVIEW})
set(_number_clock ${VANTORELLE_FIRST_CLOCK_PREVIEW})
foreach(_preview IN LISTS _previews)
  string(REPLACE "|" ";" _fields "${_preview}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _width)
  list(GET _fields 2 _height)
  _vantorelle_icon(previews/${_name} ${VANTORELLE_ART_DIR}/previews/${_name}.svg WIDTH ${_width} HEIGHT ${_height})
  string(REGEX REPLACE "[0-9]+$" "" _kind "${_name}")
  _art_resource(${_number_${_kind}} previews/${_name})
  math(EXPR _number_${_kind} "${_number_${_kind}} + 1")
endforeach()

# The add-in's button picture: 16 x 16 at 24 bits, on the classic button face's grey (the
# grey LR_LOADMAP3DCOLORS stands for; it maps only a colour table's greys, so this picture
# keeps it).
set(VANTORELLE_BUTTON_PICTURE ${VANTORELLE_ART_DIR}/IDB_BtnPic.bmp)
add_custom_command(OUTPUT ${VANTORELLE_BUTTON_PICTURE}
  COMMAND ${VANTORELLE_RSVG_CONVERT} -w 16 -h 16 -b "#C0C0C0" -o ${VANTORELLE_ART_DIR}/IDB_BtnPic.png
          ${_art_source}/icons/addin-button.svg
  COMMAND ${VANTORELLE_ICOTOOL} -c -b 24 -o ${VANTORELLE_ART_DIR}/IDB_BtnPic.ico ${VANTORELLE_ART_DIR}/IDB_BtnPic.png
  COMMAND ${CMAKE_COMMAND} -DINPUT=${VANTORELLE_ART_DIR}/IDB_BtnPic.ico -DOUTPUT=${VANTORELLE_BUTTON_PICTURE}
          -P ${PROJECT_SOURCE_DIR}/cmake/ico_to_bmp.cmake
  DEPENDS ${_art_source}/icons/addin-button.svg ${PROJECT_SOURCE_DIR}/cmake/ico_to_bmp.cmake
  COMMENT "Drawing the add-in's button picture"
  VERBATIM)

add_custom_target(vantorelle_button_picture DEPENDS ${VANTORELLE_BUTTON_PICTURE})
add_custom_target(vantorelle_artwork ALL DEPENDS ${_art_icons} ${VANTORELLE_BUTTON_PICTURE})
set(VANTORELLE_ART_ICONS ${_art_icons})

set(VANTORELLE_ART_RESOURCES ${CMAKE_BINARY_DIR}/generated/artwork.rc)
file(CONFIGURE OUTPUT ${VANTORELLE_ART_RESOURCES} CONTENT "${_resources}")
set_source_files_properties(${VANTORELLE_ART_RESOURCES} PROPERTIES OBJECT_DEPENDS "${_art_icons}")
