# Compiles a resource script with llvm-rc and embeds the compiled image in a target,
# where the platform layer finds it as :/modules/<module>.res.
find_program(LLVM_RC NAMES llvm-rc llvm-rc-14 REQUIRED)

function(tavelin_embed_rc target rc_file module)
    cmake_parse_arguments(ARG "" "" "INCLUDES;DEPENDS" ${ARGN})
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${module}.res")
    set(includes)
    foreach(dir IN LISTS ARG_INCLUDES)
        list(APPEND includes /I "${dir}")
    endforeach()
    add_custom_command(OUTPUT "${out}"
        # "--" ends the switches: llvm-rc would read a path such as /check/... as its /C switch.
        COMMAND "${LLVM_RC}" /C 65001 ${includes} /FO "${out}" -- "${CMAKE_CURRENT_SOURCE_DIR}/${rc_file}"
        DEPENDS "${rc_file}" ${ARG_DEPENDS}
        COMMENT "Compiling resources ${rc_file}"
        VERBATIM)
    set_source_files_properties("${out}" PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS "${module}.res")
    qt_add_resources(${target} "${module}_resources" PREFIX "/modules" FILES "${out}")
endfunction()
