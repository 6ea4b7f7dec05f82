# Reads assets/sprites.txt just far enough to name the constants and to size the renders. Judging
# the rows is left to the baker, which words its complaints better.
#
# Sets sprite_families; for each family sprites_of_<family>; and for each sprite <name>_number and,
# if it has a picture of its own, <name>_width and <name>_height in baked pixels.

# CMake has only whole numbers, so `scale`, a decimal, is taken in millionths.
function(radidode_scale_length result length scale)
  string(REGEX MATCH "^([0-9]*)\\.?([0-9]*)$" _ ${scale})
  string(SUBSTRING "${CMAKE_MATCH_2}000000" 0 6 fraction)
  math(EXPR scaled "(${length} * ${CMAKE_MATCH_1}${fraction} + 500000) / 1000000")
  set(${result} ${scaled} PARENT_SCOPE)
endfunction()

set(sprite_table ${PROJECT_SOURCE_DIR}/assets/sprites.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sprite_table})

file(READ ${sprite_table} lines)
string(REGEX REPLACE "#[^\n]*" "" lines "${lines}")
string(REGEX REPLACE "[ \t\r]+" " " lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")

foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^\\[([^ ]+) ")
    set(family ${CMAKE_MATCH_1})
    list(APPEND sprite_families ${family})
  elseif(line MATCHES "^([^ ]+) ([0-9]+) (.*)")
    set(name ${CMAKE_MATCH_1})
    if(DEFINED ${name}_number)
      message(FATAL_ERROR "sprites.txt: the name ${name} is taken twice")
    endif()
    list(APPEND sprites_of_${family} ${name})
    set(${name}_number ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_3 MATCHES "^([0-9]+) ([0-9]+)x([0-9]+) [^ ]+ [^ ]+ ([0-9.]+)$")
      radidode_scale_length(frame_width ${CMAKE_MATCH_2} ${CMAKE_MATCH_4})
      radidode_scale_length(${name}_height ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
      math(EXPR ${name}_width "${CMAKE_MATCH_1} * ${frame_width}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES sprite_families)
