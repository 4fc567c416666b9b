# vantorelle_template_table(<output.cpp> <symbol> [FILES file...])
#
# Generates a C++ source that defines `extern const EmbeddedTemplate <symbol>[]`, one
# entry per file, named after the file without its extension, ending with the entry
# whose name is nullptr. The list may be empty. The source is made again whenever a
# file or the list changes.
set(_vantorelle_template_script ${CMAKE_CURRENT_LIST_DIR}/template_table_source.cmake)

function(vantorelle_template_table output symbol)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  # The list travels in a file: a list's semicolons do not survive a command line.
  # CONFIGURE rewrites it only when it changes, so an unchanged list rebuilds nothing.
  set(list_file ${output}.files)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${ARG_FILES}" @ONLY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DLIST_FILE=${list_file} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${_vantorelle_template_script}
    DEPENDS ${ARG_FILES} ${list_file} ${_vantorelle_template_script}
    COMMENT "Compiling templates into ${symbol}"
    VERBATIM)
endfunction()

# vantorelle_template_resources(<output.rc> [FILES file...])
#
# Generates a resource script that carries each file as a "FILE" resource named after
# the file without its extension, as the Windows builds serve the templates.
function(vantorelle_template_resources output)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(lines "")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name ${file} NAME_WE)
    string(APPEND lines "${name} FILE \"${file}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "${lines}")
  set_source_files_properties(${output} PROPERTIES OBJECT_DEPENDS "${ARG_FILES}")
endfunction()
