# vestrel_add_resources(TARGET SCRIPT.rc): compiles the resource script with the host's resource
# compiler (vestrel-rc) into a generated source file linked into TARGET; the resources are
# registered under the target's instance handle when it is loaded. Headers and bitmaps beside
# the script are dependencies of the compilation.
function(vestrel_add_resources target script)
    get_filename_component(script_name ${script} NAME_WE)
    get_filename_component(script_folder ${script} DIRECTORY)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_resources.cpp)
    file(GLOB script_inputs CONFIGURE_DEPENDS ${script_folder}/*.h ${script_folder}/*.bmp)
    add_custom_command(OUTPUT ${output}
        COMMAND vestrel-rc ${script} ${output}
        DEPENDS vestrel-rc ${script} ${script_inputs}
        COMMENT "Compiling resources ${script_name}.rc for ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/host)
endfunction()
