# Cross-builds for another Debian architecture on an amd64 Debian, against that architecture's
# packages installed beside the native ones (multiarch), and runs the built programs under
# qemu-user. The architecture's file names its processor, its GNU triplet and its qemu;
# tools/cross installs what this needs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${palla_triplet})

set(CMAKE_C_COMPILER ${palla_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${palla_triplet}-g++)

# The libraries live in /usr/lib/<triplet>, where qemu also finds the loader.
set(CMAKE_CROSSCOMPILING_EMULATOR ${palla_qemu})

# moc, uic and rcc are the build machine's own; Qt finds them through its host path.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
