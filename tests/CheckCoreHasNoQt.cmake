# Fails when a file of the core includes a Qt header: the core builds on the standard library
# alone, so every rule of the program stays testable without a desktop.
file(GLOB_RECURSE files "${ROOT}/*.h" "${ROOT}/*.cpp")
set(offenders "")
foreach(f ${files})
    file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
    if(hits)
        list(APPEND offenders "${f}: ${hits}")
    endif()
endforeach()
if(offenders)
    string(REPLACE ";" "\n" offenders "${offenders}")
    message(FATAL_ERROR "The core includes Qt:\n${offenders}")
endif()
