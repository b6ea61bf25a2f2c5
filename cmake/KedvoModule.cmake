# The Kedvo module. Its code (everything but process attach and detach) is made of object
# libraries so the unit tests link the same objects the module is made of: the shared
# utilities (util/, which test modules may use too) and the rest.
#
# The module compiles with the host interface (host/) and its own folders on its include path,
# and nothing else: its folders are reached through links in a folder of the build
# (KEDVO_INCLUDE_DIR), so that no header of vestrel/ can be found from module code.
set(KEDVO_INCLUDE_FOLDERS app dbclasses inspect instruments reactors res testcommands util)
set(KEDVO_INCLUDE_DIR ${CMAKE_BINARY_DIR}/kedvo-include)
file(MAKE_DIRECTORY ${KEDVO_INCLUDE_DIR})
foreach(folder IN LISTS KEDVO_INCLUDE_FOLDERS)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${KEDVO_INCLUDE_DIR}/${folder} SYMBOLIC)
endforeach()
file(GLOB_RECURSE KEDVO_UTIL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/util/*.cpp)
add_library(kedvo_util_objects OBJECT ${KEDVO_UTIL_SOURCES})
target_include_directories(kedvo_util_objects PUBLIC ${KEDVO_INCLUDE_DIR} ${CMAKE_SOURCE_DIR}/host)
target_link_libraries(kedvo_util_objects PUBLIC vestrel_host_api)
set_target_properties(kedvo_util_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

set(KEDVO_FOLDERS app inspect reactors dbclasses instruments testcommands)
set(KEDVO_SOURCES)
foreach(folder IN LISTS KEDVO_FOLDERS)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND KEDVO_SOURCES ${folder_sources})
endforeach()
set(KEDVO_ATTACH_SOURCE ${CMAKE_SOURCE_DIR}/app/KedvoDllMain.cpp)
list(REMOVE_ITEM KEDVO_SOURCES ${KEDVO_ATTACH_SOURCE})

add_library(kedvo_objects OBJECT ${KEDVO_SOURCES})
target_include_directories(kedvo_objects PUBLIC ${KEDVO_INCLUDE_DIR} ${CMAKE_SOURCE_DIR}/host)
target_link_libraries(kedvo_objects PUBLIC vestrel_host_api kedvo_util_objects)
set_target_properties(kedvo_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

vestrel_add_module(Kedvo ${KEDVO_ATTACH_SOURCE} $<TARGET_OBJECTS:kedvo_objects>
                   $<TARGET_OBJECTS:kedvo_util_objects>)
target_include_directories(Kedvo PRIVATE ${KEDVO_INCLUDE_DIR} ${CMAKE_SOURCE_DIR}/host)
vestrel_add_resources(Kedvo ${CMAKE_SOURCE_DIR}/res/Kedvo.rc)

# The splash picture goes into the support folder beside the module, where the module looks for
# it when it starts.
add_custom_command(TARGET Kedvo POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:Kedvo>/support
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/res/KedvoSplash.bmp
            $<TARGET_FILE_DIR:Kedvo>/support/KedvoSplash.bmp
    VERBATIM)
