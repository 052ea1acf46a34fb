# Debian's armhf (32-bit ARM, hard float), cross-built and run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(palla_triplet arm-linux-gnueabihf)
set(palla_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
