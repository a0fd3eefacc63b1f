# Collects every source file below the given folders.
function(tolmar_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One of the libraries under libs/. They are linked together into libtolmarsuite.
function(tolmar_library name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    tolmar_sources(sources ${name})
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/libs ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_link_libraries(tolmarsuite PRIVATE ${name})
endfunction()

# One layer of the module: the sources of FOLDERS, which may call the layers named in USES.
function(tolmar_layer name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    tolmar_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} tolmarsuite)
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# The tests of one folder, as the program test_<name>.
function(tolmar_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES" ${ARGN})
    tolmar_sources(sources ${arg_FOLDERS})
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${arg_USES} test_support GTest::gtest_main)
    set_target_properties(test_${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(test_${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
