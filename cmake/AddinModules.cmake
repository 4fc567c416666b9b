# The five add-in DLLs, Addlet09.dll ... Addlet14.dll, into bin/ beside the tool and the
# dialog library. Each build's type library is its IDL configured from the table and
# compiled by widl; windres embeds it as TYPELIB 1 with the button picture.
include(${CMAKE_CURRENT_LIST_DIR}/AddinBuilds.cmake)

find_program(VANTORELLE_WIDL NAMES ${TOOLCHAIN_PREFIX}-widl widl REQUIRED)
set(VANTORELLE_WIDL_INCLUDE /usr/include/wine/wine/windows CACHE PATH
    "Folder of the system IDL files that widl imports")
# stdole2.tlb of the target's own bitness, which the type library imports.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(_wine_windows_libraries /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
else()
  set(_wine_windows_libraries /usr/lib/i386-linux-gnu/wine/i386-windows)
endif()
set(VANTORELLE_WIDL_LIBRARIES ${_wine_windows_libraries} CACHE PATH
    "Folder where widl finds stdole2.tlb")

set(_addin_source ${PROJECT_SOURCE_DIR}/addin/module)
set(_addin_generated ${CMAKE_BINARY_DIR}/generated/addin)
file(MAKE_DIRECTORY ${_addin_generated})

# The button picture is drawn with the product's other pictures (cmake/Artwork.cmake).
set(_button_bitmap ${CMAKE_BINARY_DIR}/artwork/IDB_BtnPic.bmp)
set(_ribbon_icon ${CMAKE_BINARY_DIR}/artwork/vantorelle.ico)

# Office's add-in interface, for the compiler only.
add_custom_command(
  OUTPUT ${_addin_generated}/extensibility.h ${_addin_generated}/extensibility_i.c
  COMMAND ${VANTORELLE_WIDL} -h -u -I${VANTORELLE_WIDL_INCLUDE}
          -H ${_addin_generated}/extensibility.h -U ${_addin_generated}/extensibility_i.c
          ${_addin_source}/extensibility.idl
  DEPENDS ${_addin_source}/extensibility.idl)
target_sources(vantorelle_addin_module PRIVATE
  ${_addin_generated}/extensibility.h ${_addin_generated}/extensibility_i.c)
target_include_directories(vantorelle_addin_module PUBLIC ${_addin_generated})

# 64-bit Windows has a single calling convention, so its exports carry no "@N" to alias.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VANTORELLE_ADDIN_DEF addlet_x64.def)
else()
  set(VANTORELLE_ADDIN_DEF addlet.def)
endif()

set(VANTORELLE_ADDIN_TARGETS "")
foreach(_row IN LISTS VANTORELLE_ADDIN_BUILDS)
  string(REPLACE "|" ";" _fields "${_row}")
  list(GET _fields 0 ADDIN_NAME)
  list(GET _fields 1 _host_version)
  list(GET _fields 2 ADDIN_TOOLBAR)
  list(GET _fields 3 ADDIN_CLSID)
  list(GET _fields 4 ADDIN_IID)
  list(GET _fields 5 ADDIN_LIBID)
  if(ADDIN_TOOLBAR)
    set(ADDIN_TOOLBAR true)
  else()
    set(ADDIN_TOOLBAR false)
  endif()
  # PowerPoint 2000 knows no _CommandBarButton.Picture: its build pastes the face.
  if(_host_version EQUAL 2000)
    set(ADDIN_PASTES_FACE true)
  else()
    set(ADDIN_PASTES_FACE false)
  endif()
  # PowerPoint 2007 and later show a ribbon: their builds add a group to it, with the
  # product icon as the button's picture.
  if(_host_version GREATER_EQUAL 2007)
    set(ADDIN_RIBBON true)
    set(ADDIN_RIBBON_RESOURCES "IDI_RibbonPic ICON \"${_ribbon_icon}\"")
  else()
    set(ADDIN_RIBBON false)
    set(ADDIN_RIBBON_RESOURCES "")
  endif()
  set(_out ${_addin_generated}/${ADDIN_NAME})
  file(MAKE_DIRECTORY ${_out})
  set(ADDIN_TLB ${_out}/${ADDIN_NAME}.tlb)
  set(ADDIN_BITMAP ${_button_bitmap})
  configure_file(${_addin_source}/addlet.idl.in ${_out}/${ADDIN_NAME}.idl @ONLY)
  configure_file(${_addin_source}/addlet.rc.in ${_out}/${ADDIN_NAME}.rc @ONLY)
  configure_file(${_addin_source}/this_build.cpp.in ${_out}/this_build.cpp @ONLY)

  add_custom_command(
    OUTPUT ${ADDIN_TLB} ${_out}/${ADDIN_NAME}.h ${_out}/${ADDIN_NAME}_i.c
    COMMAND ${VANTORELLE_WIDL} -t -I${VANTORELLE_WIDL_INCLUDE} -L${VANTORELLE_WIDL_LIBRARIES}
            -o ${ADDIN_TLB} ${_out}/${ADDIN_NAME}.idl
    COMMAND ${VANTORELLE_WIDL} -h -u -I${VANTORELLE_WIDL_INCLUDE}
            -H ${_out}/${ADDIN_NAME}.h -U ${_out}/${ADDIN_NAME}_i.c ${_out}/${ADDIN_NAME}.idl
    DEPENDS ${_out}/${ADDIN_NAME}.idl
    COMMENT "Compiling the type library of ${ADDIN_NAME}")
  set_source_files_properties(${_out}/${ADDIN_NAME}.rc PROPERTIES
    OBJECT_DEPENDS "${ADDIN_TLB};${_button_bitmap};${_ribbon_icon}")

  add_library(${ADDIN_NAME} SHARED
    ${_out}/this_build.cpp
    ${_out}/${ADDIN_NAME}_i.c
    ${_out}/${ADDIN_NAME}.h
    ${_out}/${ADDIN_NAME}.rc
    ${_addin_source}/exports.cpp
    ${_addin_source}/${VANTORELLE_ADDIN_DEF}
  )
  vantorelle_layer_includes(${ADDIN_NAME} ${VANTORELLE_ADDIN_MODULE_INCLUDES})
  target_include_directories(${ADDIN_NAME} PRIVATE ${_out})
  target_link_libraries(${ADDIN_NAME} PRIVATE vantorelle_addin_module)
  set_target_properties(${ADDIN_NAME} PROPERTIES PREFIX "" OUTPUT_NAME ${ADDIN_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  list(APPEND VANTORELLE_ADDIN_TARGETS ${ADDIN_NAME})
endforeach()
