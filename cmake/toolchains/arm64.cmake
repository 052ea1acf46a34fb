# Cross-builds for Debian's arm64 on an amd64 Debian, against the arm64 packages installed beside
# the native ones (multiarch), and runs the built programs under qemu-user.
# tools/cross-test installs what this needs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries live in /usr/lib/aarch64-linux-gnu, where qemu also finds the loader.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# moc, uic and rcc are the build machine's own; Qt finds them through its host path.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
