# Debian's arm64, cross-built and run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(palla_triplet aarch64-linux-gnu)
set(palla_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
