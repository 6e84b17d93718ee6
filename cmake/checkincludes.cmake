# cmake -DSTAMP=<file> -DSOURCES=<file;...> -P checkincludes.cmake: fails when a source of
# the program includes a file by a quoted or relative path. A quoted include is looked up
# in the including file's own folder first, so `#include "../shell/shell.h"` would reach
# any layer past the include roots; every include of the program names its layer instead
# (`#include <drill/cleanup.h>`). Only a moc file of the same folder may be quoted.
set(faults "")
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" name "${line}")
        if(name MATCHES "^\"[^\"/]*\\.moc\"")
            continue()
        endif()
        if(name MATCHES "^\"" OR name MATCHES "\\.\\.")
            string(APPEND faults "\n  ${source}: #include ${name}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "includes that bypass the layer roots (write #include <layer/name.h>):"
                        "${faults}")
endif()
file(TOUCH "${STAMP}")
