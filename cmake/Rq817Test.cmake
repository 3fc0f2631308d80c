include(GoogleTest)

# rq817_add_test(NAME name [GUI] SOURCES a.cpp ... LIBS lib... [LABELS slow]
#                [SLOW_TESTS Suite.Test:Suite2.*] [LINUX_TESTS Suite.Test:...])
# One GoogleTest executable, registered with CTest test by test. Every test runs on
# the offscreen platform, so none needs a display; each test makes its own settings
# folder (see TempSettings), so none touches the user's configuration. SLOW_TESTS, a
# GoogleTest filter, names the tests of an otherwise quick program that take
# seconds: they carry the label slow, so that `ctest -LE slow` runs in seconds.
# LINUX_TESTS, a filter too, names the tests of what only the Linux platform layer
# finds out (lock files, sysfs, /proc, terminal attributes, the XDG folder, closed
# standard streams): with RQ817_PLATFORM=portable they are not registered.
# Test code needs no optimisation, and its many expanded assertions take the
# optimiser a long time: built without it, and with less debug information, a test
# file compiles in half the time. What the tests exercise keeps its own flags.
function(rq817_test_code target)
    target_compile_options(${target} PRIVATE -O0 -g1)
endfunction()

function(rq817_add_test)
    cmake_parse_arguments(T "GUI" "NAME;SLOW_TESTS;LINUX_TESTS" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    if(T_GUI)
        set(main rq817_test_main_gui)
    else()
        set(main rq817_test_main)
    endif()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main} GTest::gtest)
    rq817_test_code(${T_NAME})
    list(FILTER T_SOURCES INCLUDE REGEX "\\.cpp$")
    list(LENGTH T_SOURCES sources)
    if(sources GREATER 1)
        if(T_GUI)
            rq817_precompile(${T_NAME} GTEST WIDGETS)
        else()
            rq817_precompile(${T_NAME} GTEST)
        endif()
    endif()

    # Cross-built (for Windows, run under Wine): one CTest test per program, as
    # starting a program under Wine takes a second. It runs the program's quick tests.
    if(CMAKE_CROSSCOMPILING)
        set(left_out "${T_SLOW_TESTS}")
        if(T_LINUX_TESTS)
            set(left_out "${left_out}:${T_LINUX_TESTS}")
        endif()
        set(filter "")
        if(left_out)
            set(filter "--gtest_filter=-${left_out}")
        endif()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${filter})
        set_tests_properties(${T_NAME} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS "${T_LABELS}")
        return()
    endif()

    # An empty LABELS value would vanish from the list and take TIMEOUT as the label.
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    set(left_out "")
    if(T_LINUX_TESTS AND NOT RQ817_PLATFORM STREQUAL "linux")
        set(left_out "${T_LINUX_TESTS}")
    endif()
    if(T_SLOW_TESTS)
        set(slow_filter "${T_SLOW_TESTS}")
        if(left_out)
            set(slow_filter "${T_SLOW_TESTS}-${left_out}")
            set(left_out ":${left_out}")
        endif()
        gtest_discover_tests(${T_NAME}
            DISCOVERY_TIMEOUT 30
            TEST_FILTER "-${T_SLOW_TESTS}${left_out}"
            PROPERTIES ${properties})
        # A high cost starts them first, so that a run on a fresh clone, without the
        # times of an earlier run, does not end waiting on one slow test started last.
        gtest_discover_tests(${T_NAME}
            DISCOVERY_TIMEOUT 30
            TEST_FILTER "${slow_filter}"
            PROPERTIES ${properties} LABELS slow COST 1000)
        return()
    endif()
    if(T_LABELS)
        list(APPEND properties LABELS "${T_LABELS}")
        if("slow" IN_LIST T_LABELS)
            list(APPEND properties COST 1000)
        endif()
    endif()
    set(filter "")
    if(left_out)
        set(filter TEST_FILTER "-${left_out}")
    endif()
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 30
        ${filter}
        PROPERTIES ${properties})
endfunction()
