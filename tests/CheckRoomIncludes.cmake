# Fails when a room of the program includes a header of a room above it: rooms stand on each
# other in this order, and a room sees only itself and the rooms below it. An include that went
# upwards would tie the rooms into a knot that the libraries could no longer link in order.
cmake_minimum_required(VERSION 3.25)

set(order
    core/platform core/collection core/document core/exchange core/help core/capture
    ui/hyperview ui/help ui/views ui/exchange ui/shell)
# core/help stands beside document and exchange, not on them.
set(beside_core_help core/document core/exchange)

set(offenders "")
list(LENGTH order room_count)
math(EXPR last "${room_count} - 1")
foreach(index RANGE ${last})
    list(GET order ${index} room)
    if(NOT IS_DIRECTORY "${ROOT}/${room}")
        continue()
    endif()
    # The rooms this one may not include: every room above it.
    set(above "")
    math(EXPR next "${index} + 1")
    if(next LESS_EQUAL last)
        foreach(upper RANGE ${next} ${last})
            list(GET order ${upper} upper_room)
            list(APPEND above ${upper_room})
        endforeach()
    endif()
    if(room STREQUAL "core/help")
        list(APPEND above ${beside_core_help})
    endif()
    file(GLOB_RECURSE files "${ROOT}/${room}/*.h" "${ROOT}/${room}/*.cpp")
    foreach(f ${files})
        file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/[a-z]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^\"]*\"([a-z]+/[a-z]+)/.*$" "\\1" target "${line}")
            if(target IN_LIST above)
                file(RELATIVE_PATH shown "${ROOT}" "${f}")
                string(STRIP "${line}" line)
                list(APPEND offenders "${shown}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(offenders)
    string(REPLACE ";" "\n" offenders "${offenders}")
    message(FATAL_ERROR "Includes that go up the rooms:\n${offenders}")
endif()
