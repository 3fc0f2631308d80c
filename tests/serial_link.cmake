rq817_add_test(NAME serial_link_tests
    SOURCES
        serial/IniFileTest.cpp
        serial/PortNamesTest.cpp
        serial/WaitMsTest.cpp
        serial/StartTest.cpp
    LIBS rq817_serial rq817_test_support)
