# Fails for each source under SOURCE_DIR, but those of the x11 layer, the tests and build trees,
# that includes an X11 header (X11/, xcb/, the x11 layer's X11Display.h) or takes Qt's X11
# interface (QX11Application, QX11Info).
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
list(FILTER sources EXCLUDE REGEX "^(platform/x11|tests|build[^/]*)/")
set(found)
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](X11/|xcb/|X11Display\\.h)|QX11Application|QX11Info")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "X11 outside the x11 layer:${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources, none with X11 of its own")
