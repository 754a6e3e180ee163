# The compile options of everything built from this tree (the program, the platform layer, the
# tests and the fuzzers), on one interface target that each target links, never set globally.
#   tavelin_compile_options(<warnings-as-errors> <sanitize>)
# defines tavelin_options.
function(tavelin_compile_options werror sanitize)
    add_library(tavelin_options INTERFACE)
    target_compile_options(tavelin_options INTERFACE
        -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wnon-virtual-dtor -Wdeprecated-copy)
    if(werror)
        target_compile_options(tavelin_options INTERFACE -Werror)
    endif()
    target_compile_definitions(tavelin_options INTERFACE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_USE_QSTRINGBUILDER)
    # AddressSanitizer and UndefinedBehaviorSanitizer over the program, the platform library and
    # the tests (Qt and the web engine stay as Debian built them); undefined behaviour ends the
    # process, so that a report fails its test.
    if(sanitize)
        # Without the dynamic-type check: the web engine's classes are built without type
        # information, so each of its objects that passes through the program's event filters
        # would be reported.
        set(flags -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
                  -fno-omit-frame-pointer)
        target_compile_options(tavelin_options INTERFACE ${flags})
        target_link_options(tavelin_options INTERFACE ${flags})
        # GCC's checks blur its flow analysis: it then sees uninitialised reads in Qt's inlined
        # moves and reads past buffers whose size was checked just before. The plain build keeps
        # these warnings.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(tavelin_options INTERFACE
                -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
        endif()
    endif()
endfunction()
