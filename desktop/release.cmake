# The release CHANGELOG.md opens with, "## <version> (<YYYY-MM-DD>)". Its version must be the
# project's, which is written once, in the top CMakeLists.txt; its date is the release date the
# manual and the AppStream metadata give, taken from the changelog rather than the clock so
# that two builds of one release are the same bytes.
# Included, it sets PALLA_RELEASE_DATE; run as a script, with
# `cmake -DPROJECT_VERSION=<version> -P release.cmake`, it only checks the version.
block(SCOPE_FOR VARIABLES PROPAGATE PALLA_RELEASE_DATE)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md heading REGEX "^## " LIMIT_COUNT 1)
    if(NOT heading MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        message(FATAL_ERROR "palla: CHANGELOG.md's newest entry has no version and date")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR
            "palla: CHANGELOG.md's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
    endif()
    set(PALLA_RELEASE_DATE ${CMAKE_MATCH_2})
endblock()
