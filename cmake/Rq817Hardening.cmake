# Debian's hardening flags, as its packages are built with them: fortified string and
# memory functions, stack protector, format-string checks, and a read-only, fully
# bound relocation table (relro, bindnow). dpkg-buildflags says which flags these are
# on this system; only the hardening ones are taken, so that the build type keeps
# choosing optimisation and debug information, and paths stay as they are.
option(RQ817_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

if(RQ817_HARDENING AND NOT RQ817_SANITIZE)
    find_program(RQ817_DPKG_BUILDFLAGS dpkg-buildflags)
    if(RQ817_DPKG_BUILDFLAGS)
        set(rq817_hardening_compile)
        set(rq817_hardening_link)
        foreach(var CPPFLAGS CXXFLAGS LDFLAGS)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${RQ817_DPKG_BUILDFLAGS} --get ${var}
                OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                continue()
            endif()
            separate_arguments(flags UNIX_COMMAND "${flags}")
            foreach(flag IN LISTS flags)
                if(flag MATCHES "^-Wl,-z,")
                    list(APPEND rq817_hardening_link ${flag})
                elseif(flag MATCHES "^(-D_FORTIFY_SOURCE=|-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security)")
                    list(APPEND rq817_hardening_compile ${flag})
                endif()
            endforeach()
        endforeach()
        list(REMOVE_DUPLICATES rq817_hardening_compile)
        list(REMOVE_DUPLICATES rq817_hardening_link)
        # Fortified functions need the optimiser; a Debug build would only warn.
        foreach(flag IN LISTS rq817_hardening_compile)
            add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
        endforeach()
        add_link_options(${rq817_hardening_link})
        message(STATUS "Hardening flags: ${rq817_hardening_compile} ${rq817_hardening_link}")
    else()
        message(STATUS "dpkg-buildflags not found (Debian: dpkg-dev): built without hardening flags")
    endif()
endif()
