# zr515_add_test(NAME SOURCES ... LIBS ...)
# One QtTest executable per unit; every test runs headless.
function(zr515_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test zr515_platform_testing ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZR515_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZR515_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
        TIMEOUT 300)
endfunction()

# zr515_add_test_folder(PREFIX LIBS ...)
# Every tst_NAME.cpp of the calling folder becomes the test PREFIX_NAME.
function(zr515_add_test_folder prefix)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(source ${sources})
        get_filename_component(stem ${source} NAME_WE)
        string(REGEX REPLACE "^tst_" "${prefix}_" name ${stem})
        zr515_add_test(${name} SOURCES ${source} LIBS ${ARGN})
    endforeach()
endfunction()
