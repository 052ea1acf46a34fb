# The release the package's changelog (changelog, beside this file, in Debian's format) opens
# with. Its version must be the project's, which is written once, in the top CMakeLists.txt;
# its date is the release date the manual and the AppStream metadata give, taken from the
# changelog rather than the clock so that two builds of one release are the same bytes.
# Included, it sets PALLA_RELEASE_DATE (YYYY-MM-DD); run as a script, with
# `cmake -DPROJECT_VERSION=<version> -P release.cmake`, it only checks the version.
block(SCOPE_FOR VARIABLES PROPAGATE PALLA_RELEASE_DATE)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog lines)
    set(entry "")
    set(signature "")
    foreach(line IN LISTS lines)
        if(entry STREQUAL "" AND line MATCHES "^palla \\(([^)]+)\\)")
            set(entry ${CMAKE_MATCH_1})
        elseif(NOT entry STREQUAL "" AND line MATCHES "^ -- ")
            set(signature "${line}")
            break()
        endif()
    endforeach()
    # " -- name <address>  Tue, 15 Dec 2026 12:00:00 +0000", the day in one digit or two.
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(month -1)
    if(signature MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND months ${CMAKE_MATCH_2} month)
    endif()
    if(month EQUAL -1)
        message(FATAL_ERROR "palla: desktop/changelog's newest entry has no version and date")
    endif()
    if(NOT entry STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR
            "palla: desktop/changelog's newest entry is ${entry}, the project is ${PROJECT_VERSION}")
    endif()
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
    string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
    set(PALLA_RELEASE_DATE ${year}-${month}-${day})
endblock()
