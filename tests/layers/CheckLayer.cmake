# Builds one layer's probes in BUILD_DIR: OWN must build; each of FORBIDDEN (probe=header, comma
# separated) must fail because its header is not on the layer's include path.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${OWN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The layer's own header does not build:\n${output}")
endif()
string(REPLACE "," ";" forbidden "${FORBIDDEN}")
foreach(entry IN LISTS forbidden)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 probe)
    list(GET entry 1 header)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REPLACE "." "\\." pattern "${header}")
    if(result EQUAL 0 OR NOT output MATCHES "${pattern}'?:? (No such file|file not found)")
        message(FATAL_ERROR "${header}, of a higher layer, is not refused:\n${output}")
    endif()
    message(STATUS "refused: ${header}")
endforeach()
