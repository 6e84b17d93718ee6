# mondo_include_root(<target> <prefix>): gives a layer library an include root of its own
# in the build tree. The root holds one small header <prefix>/<name>.h for each header of
# the library, in the folders it has below the library's own, which includes the real one
# from the source tree. A library sees the roots of the libraries it links and no others,
# so an include of a higher layer from a lower one does not compile, and every include
# names its layer: #include <drill/cleanup.h>, #include <drill/explain/rules.h>.
function(mondo_include_root target prefix)
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            get_filename_component(path "${source}" ABSOLUTE)
            # The header's path below the library's folder: <drill/explain/rules.h>.
            file(RELATIVE_PATH name "${CMAKE_CURRENT_SOURCE_DIR}" "${path}")
            file(CONFIGURE OUTPUT "${root}/${prefix}/${name}" CONTENT "#include \"${path}\"\n")
        endif()
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
        add_dependencies(${target} mondo_includes)
    endif()
endfunction()

# mondo_check_includes(): a target, mondo_includes, that fails the build when a file under
# src/ includes by a quoted or relative path (checkincludes.cmake), which the include roots
# cannot stop. It runs again whenever a file under src/ changes or is added; every layer
# library waits for it.
function(mondo_check_includes)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/src/*.h" "${PROJECT_SOURCE_DIR}/src/*.cpp")
    set(stamp "${CMAKE_BINARY_DIR}/includes.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} "-DSTAMP=${stamp}" "-DSOURCES=${sources}"
                -P "${PROJECT_SOURCE_DIR}/cmake/checkincludes.cmake"
        DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/checkincludes.cmake"
        COMMENT "Checking the includes of src/ against the layer roots"
        VERBATIM)
    add_custom_target(mondo_includes ALL DEPENDS "${stamp}")
endfunction()

# mondo_add_module(<target> <sources>...): a module of the program (src/modules/), built
# into modules/ of the build tree, where the program finds it whenever it runs from there,
# and installed into lib/mondo/modules beside the program's bin/ folder, where it looks
# first (a folder below lib/mondo, where no ldconfig call in the package is wanted). A
# stripped install leaves out the compiler's notes, as for the program (packaging/).
function(mondo_add_module target)
    add_library(${target} MODULE ${ARGN})
    add_dependencies(${target} mondo_includes)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules)
    install(TARGETS ${target} LIBRARY DESTINATION lib/mondo/modules)
    if(CMAKE_OBJCOPY)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/mondo/modules/$<TARGET_FILE_NAME:${target}>\"
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endif()
endfunction()
