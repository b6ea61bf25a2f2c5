# The Kedvo module. Its code (everything but process attach and detach) is an object library
# so the unit tests can link the same objects the module is made of.
set(KEDVO_FOLDERS app util inspect reactors dbclasses instruments testcommands)
set(KEDVO_SOURCES)
foreach(folder IN LISTS KEDVO_FOLDERS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND KEDVO_SOURCES ${folder_sources})
endforeach()
set(KEDVO_ATTACH_SOURCE ${CMAKE_SOURCE_DIR}/app/KedvoDllMain.cpp)
list(REMOVE_ITEM KEDVO_SOURCES ${KEDVO_ATTACH_SOURCE})

add_library(kedvo_objects OBJECT ${KEDVO_SOURCES})
target_include_directories(kedvo_objects PUBLIC
    ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/host ${CMAKE_BINARY_DIR}/res)
target_link_libraries(kedvo_objects PUBLIC libvestrel)
set_target_properties(kedvo_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

vestrel_add_module(Kedvo ${KEDVO_ATTACH_SOURCE} $<TARGET_OBJECTS:kedvo_objects>)
target_include_directories(Kedvo PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/host)
vestrel_add_resources(Kedvo ${CMAKE_SOURCE_DIR}/res/Kedvo.rc)
