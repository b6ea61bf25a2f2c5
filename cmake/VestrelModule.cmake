# vestrel_add_module(NAME SOURCES...): a runtime-extension module NAME.zev for the host.
# Only the module's entry functions are exported; everything else stays inside the module.
function(vestrel_add_module name)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        SUFFIX ".zev"
        OUTPUT_NAME ${name}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${name} PRIVATE libvestrel)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()
