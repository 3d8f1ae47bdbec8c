# Every place's number and name, gathered from the `*.place.yaml` in its folder of content/room into one generated
# file, which only game/core/enums/room_name_type.cpp includes: adding a place rebuilds that file alone. The bake
# checks the files themselves (tools/bake/places.cpp), and says where a mistake is.

file(GLOB place_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/room/*/*.place.yaml)
set(numbered "")
set(keeping "")
set(layouts "")
foreach(file IN LISTS place_files)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  get_filename_component(folder ${file} DIRECTORY)
  get_filename_component(place ${folder} NAME)
  file(STRINGS ${file} number REGEX "^number: *[0-9]+ *(#.*)?$")
  string(REGEX REPLACE "^number: *([0-9]+).*$" "\\1" number "${number}")
  if(NOT number MATCHES "^[0-9]+$")
    # Left for the bake to report, with the file and the line.
    continue()
  endif()
  list(APPEND numbered "${number}=${place}")
  file(STRINGS ${file} keeps REGEX "^binGivesBack: *false *(#.*)?$")
  if(keeps)
    list(APPEND keeping ${number})
  endif()
  file(STRINGS ${file} layout REGEX "^layoutVersion: *[0-9]+ *(#.*)?$")
  if(layout)
    string(REGEX REPLACE "^layoutVersion: *([0-9]+).*$" "\\1" layout "${layout}")
    string(APPEND layouts "{${number}, ${layout}}, ")
  endif()
endforeach()
list(SORT keeping COMPARE NATURAL)
list(JOIN keeping ", " keeping)
list(SORT numbered COMPARE NATURAL)

set(declaration "")
foreach(entry IN LISTS numbered)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 number)
  list(GET entry 1 place)
  string(APPEND declaration "  \"${place} = ${number}, \" \\\n")
endforeach()

set(generated ${CMAKE_BINARY_DIR}/generated/places.inc)
file(WRITE ${generated}.new "// Made by the build from content/room/*/*.place.yaml, in the order of the numbers.\n"
                              "#define TT_ALL_PLACES \\\n${declaration}  \"\"\n"
                              "// The places whose first-visit records do not give back what is thrown away.\n"
                              "#define TT_PLACES_THAT_KEEP_THE_BIN ${keeping}\n"
                              "// Each place whose layout has changed since it was first saved, and its layout's version.\n"
                              "#define TT_PLACE_LAYOUT_VERSIONS ${layouts}\n")
file(COPY_FILE ${generated}.new ${generated} ONLY_IF_DIFFERENT)
