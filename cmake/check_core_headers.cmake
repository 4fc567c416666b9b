cmake_minimum_required(VERSION 3.25)
# The portable core includes no operating-system header: only the C++ standard library,
# zlib and the project's own headers. Run as
#   cmake -DSOURCE_DIR=<root> -P check_core_headers.cmake
# It lists every offending include and fails when there is one.

set(core_folders common dialog addin memory_office)
# Folders inside the core's that hold the Windows view and adapters, or no C++ at all.
set(outside_core dialog/win32 dialog/templates addin/win32 addin/module)

set(standard_headers
  algorithm any array atomic bitset cassert cctype cerrno cfloat charconv chrono cinttypes
  climits clocale cmath compare complex condition_variable cstdarg cstddef cstdint cstdio
  cstdlib cstring ctime cwchar cwctype deque exception filesystem forward_list fstream
  functional initializer_list iomanip ios iosfwd iostream istream iterator limits list
  locale map memory mutex new numeric optional ostream queue random ratio regex set
  sstream stack stdexcept streambuf string string_view system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
  vector zlib.h)

set(offences "")
foreach(folder IN LISTS core_folders)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    set(skip FALSE)
    foreach(outside IN LISTS outside_core)
      string(FIND "${relative}" "${outside}/" at)
      if(at EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" header "${line}")
      if(NOT header IN_LIST standard_headers)
        string(APPEND offences "  ${relative}: <${header}>\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR "The portable core includes system headers:\n${offences}")
endif()
message(STATUS "The portable core includes only standard and project headers.")
