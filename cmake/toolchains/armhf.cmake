# Cross-builds for Debian's armhf on an amd64 Debian, against the armhf packages installed beside
# the native ones (multiarch), and runs the built programs under qemu-user.
# tools/cross-test installs what this needs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# The armhf libraries live in /usr/lib/arm-linux-gnueabihf, where qemu also finds the loader.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)

# moc, uic and rcc are the build machine's own; Qt finds them through its host path.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
