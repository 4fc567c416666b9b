# The five builds of the add-in, one per PowerPoint version, and the identifiers each
# owns. These are fixed for good: PowerPoint and installers know a build by them, so a
# value once released never changes and no two builds share one.
#
# The last column lists the Office versions (the N of "PowerPoint.Application.N" and of
# "Office\N.0") whose PowerPoint the build serves, newest first: the installer registers
# the build for them. PowerPoint 2013 (15) and 2016 (16) load add-ins as 2010 does.
#
#   name | host version | toolbar button | class (CLSID_Vantorelle) | interface (IID_IVantorelle) | library | Office versions
set(VANTORELLE_ADDIN_BUILDS
  "Addlet09|2000|1|3E0F9704-AFF2-4ACD-976A-2079177E42F9|88C4ACD0-325D-4FA9-A675-C409D22ECF33|1DF5EF2D-C25E-4C44-8EA3-0225B59CFE85|9"
  "Addlet10|2002|1|2A140852-8919-4905-89EF-3FE608CAAD8D|D89E1262-A568-4B22-B69F-68AD063344AF|A0A0A6D8-D33C-473C-9AA5-CE2C2A0A9CF7|10"
  "Addlet11|2003|1|5ED71079-FEA6-478F-9BE0-DC91BD2C96A3|33FB78C3-A88A-4ABD-B127-C96D1172AD49|7437B1FC-FE5A-4C5E-86BE-C132CB6D99A7|11"
  "Addlet12|2007|0|AC436410-076B-4FB7-B5C1-749B7DCC3AE4|BE78CAE2-B811-485D-BB64-3C86F8EB6092|E060A470-7A9B-4273-9B53-A5FC9C9F9DFB|12"
  "Addlet14|2010|0|7F60C2A3-9462-4DF9-AE62-9A0DAD6092C3|D33487CE-1321-420E-A82D-6C352A046591|BE864E09-185A-4411-8AD1-2E1498C07D52|16 15 14"
)

# PowerPoint comes in 64 bits from 2010 on: the 64-bit build makes only the builds that
# serve those versions (VANTORELLE_ADDIN_X64_BUILDS, which the installer also carries).
# The whole table stays known, for the tests that check that a module answers for no
# other build's class.
set(VANTORELLE_ADDIN_ALL_BUILDS ${VANTORELLE_ADDIN_BUILDS})
set(VANTORELLE_ADDIN_X64_BUILDS "")
foreach(_row IN LISTS VANTORELLE_ADDIN_BUILDS)
  string(REPLACE "|" ";" _fields "${_row}")
  list(GET _fields 1 _host_version)
  if(_host_version GREATER_EQUAL 2010)
    list(APPEND VANTORELLE_ADDIN_X64_BUILDS "${_row}")
  endif()
endforeach()
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(VANTORELLE_ADDIN_BUILDS ${VANTORELLE_ADDIN_X64_BUILDS})
endif()
