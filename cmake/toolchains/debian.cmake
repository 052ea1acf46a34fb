# Cross-builds for another Debian architecture, PALLA_ARCH, on an amd64 Debian, against that
# architecture's packages installed beside the native ones (multiarch) in the Debian root
# tools/cross makes for it, and runs the built programs under its emulator. architectures.txt
# gives its compiler, its library folder and its emulator.
if(NOT PALLA_ARCH)
    message(FATAL_ERROR "PALLA_ARCH names no architecture (tools/cross sets it)")
endif()
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/architectures.txt row REGEX "^${PALLA_ARCH}[ \t]")
if(NOT row)
    message(FATAL_ERROR "${PALLA_ARCH} is not in ${CMAKE_CURRENT_LIST_DIR}/architectures.txt")
endif()
separate_arguments(row UNIX_COMMAND "${row}")
list(GET row 1 triplet)
list(GET row 2 multiarch)
list(GET row 3 emulator)
# The test programs' own builds (try_compile) read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PALLA_ARCH)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${triplet})
set(CMAKE_LIBRARY_ARCHITECTURE ${multiarch})

set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# The libraries live in /usr/lib/<multiarch>, where qemu also finds the loader.
if(NOT emulator STREQUAL "-")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
endif()

# moc, uic and rcc are the build machine's own; Qt finds them through its host path.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
