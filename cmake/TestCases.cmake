# Run by tests/CMakeLists.txt after each build of a test binary split into its cases: asks the
# binary for its cases (Qt Test's -datatags) and writes the CTest script that adds a ctest for
# each. With -DEXECUTABLE=<the binary> -DPARAMETERS=<what tavelin_add_test() wrote for it>
# -DOUTPUT=<the script to write>.
cmake_minimum_required(VERSION 3.25)
include("${PARAMETERS}")

# A failed check leaves no script behind, so that ctest shows the binary's cases as not built
# rather than an earlier build's; nor the binary, which the build would otherwise take as made
# and not check again.
file(REMOVE "${OUTPUT}")
function(fail text)
    file(REMOVE "${EXECUTABLE}")
    message(FATAL_ERROR "${NAME}: ${text}${ARGV1}")
endfunction()

# Listing needs no display and runs none of the cases: Qt Test answers before the first one, with
# no engine started; Qt's runtime folder is one of its own here. It is no test, so a sanitized
# build's leak check stays out of it.
file(MAKE_DIRECTORY "${OUTPUT}.runtime")
file(CHMOD "${OUTPUT}.runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
            "XDG_RUNTIME_DIR=${OUTPUT}.runtime" ASAN_OPTIONS=detect_leaks=0 "${EXECUTABLE}" -datatags
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
    fail("listing its cases (${EXECUTABLE} -datatags) failed (${result}):\n${errors}")
endif()
# CMake's lists, which carry the cases below, take these apart.
string(FIND "${listing}" ";" semicolon)
string(FIND "${listing}" "[" open)
string(FIND "${listing}" "]" close)
if(semicolon GREATER_EQUAL 0 OR open GREATER_EQUAL 0 OR close GREATER_EQUAL 0)
    fail("a case's name holds one of ; [ ], which a ctest's name here cannot hold")
endif()

# Each line is "<class> <function>", or "<class> <function> <row>" for each of a function's rows.
string(REPLACE "\n" ";" lines "${listing}")
set(cases)
set(rowFunctions)
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.+))?$")
        fail("-datatags gave a line that is no case: ${line}")
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(row "${CMAKE_MATCH_3}")
    if(row MATCHES "(^| )__global__ ")
        fail("global data rows (initTestCase_data) are not split into ctests")
    endif()
    if(row STREQUAL "")
        list(APPEND cases "${function}")
    elseif(function IN_LIST ALL_ROWS)
        # All the function's rows in one process: one case, where its first row is.
        list(APPEND rowFunctions "${function}")
        if(NOT function IN_LIST cases)
            list(APPEND cases "${function}")
        endif()
    else()
        list(APPEND rowFunctions "${function}")
        list(APPEND cases "${function}:${row}")
    endif()
endforeach()

# The cases named in tests/CMakeLists.txt must be the binary's own: a row renamed or dropped in
# the test would otherwise leave its Wayland or dwm run behind unnoticed.
set(wrong)
foreach(function IN LISTS ALL_ROWS)
    if(NOT function IN_LIST rowFunctions)
        list(APPEND wrong "ALL_ROWS \"${function}\" (no function of the binary with data rows)")
    endif()
endforeach()
foreach(list IN ITEMS WESTON WESTON_ONLY DWM)
    foreach(case IN LISTS ${list})
        if(NOT case IN_LIST cases)
            list(APPEND wrong "${list} \"${case}\"")
        endif()
    endforeach()
endforeach()
foreach(case IN LISTS WESTON_ONLY)
    if(case IN_LIST WESTON)
        list(APPEND wrong "WESTON_ONLY \"${case}\" (after WESTON as well)")
    endif()
endforeach()
if(wrong)
    list(JOIN wrong "\n    " wrong)
    fail("tests/CMakeLists.txt names cases amiss; the binary's own are those ${EXECUTABLE} -datatags "
         "lists:\n    ${wrong}")
endif()

# One argument of the CTest script, quoted.
function(quoted out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "$" "\\$" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

set(script "# Written from the cases of ${EXECUTABLE} (-datatags) after its build.\n")
quoted(directory "${WORKING_DIRECTORY}")
set(properties "WORKING_DIRECTORY ${directory}")
foreach(item IN LISTS PROPERTIES)
    quoted(item "${item}")
    string(APPEND properties " ${item}")
endforeach()
function(add_case test)
    set(arguments)
    foreach(argument IN LISTS ARGN)
        quoted(argument "${argument}")
        string(APPEND arguments " ${argument}")
    endforeach()
    quoted(test "${test}")
    string(APPEND script "add_test(${test}${arguments})\nset_tests_properties(${test} PROPERTIES ${properties})\n")
    set(script "${script}" PARENT_SCOPE)
endfunction()

foreach(case IN LISTS cases)
    if(NOT case IN_LIST WESTON_ONLY)
        add_case("${NAME}.${case}" ${SESSION} "${EXECUTABLE}" "${case}")
    endif()
endforeach()
foreach(case IN LISTS WESTON WESTON_ONLY)
    add_case("${NAME}.${case}.weston" "${XVFB_SESSION}" --weston "${EXECUTABLE}" "${case}")
endforeach()
foreach(case IN LISTS DWM)
    add_case("${NAME}.${case}.dwm" "${XVFB_SESSION}" --dwm "${EXECUTABLE}" "${case}")
endforeach()

file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
