# Quick start: `make run` starts the program, `make test` runs the tests.
# Each goal installs what it needs first (Debian packages, through apt-get, see
# tools/install-deps) and builds only what it runs, in the one build folder build/.

.PHONY: all deps build run test clang-test sanitize soak fuzz bench package check-package repro-check \
	screenshot golden-ticks format format-check lint mutants clean cross-test cross-check distro-test \
	distro-kill-test plain-build

all: build

# Builds and tests run a job on each core, unless CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL say how many (.ci/run keeps two).
CORES := $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(CORES)
export CTEST_PARALLEL_LEVEL ?= $(CORES)

# The machine's own Debian architecture, unless ARCH names another, one of those in
# cmake/toolchains/architectures.txt.
NATIVE_ARCH := $(shell dpkg --print-architecture 2>/dev/null)
ARCH ?= $(NATIVE_ARCH)

deps:
	@tools/install-deps run test

# The program and its tests.
build: deps
	@tools/configure tests
	@cmake --build --preset default

# Only the program.
run:
	@tools/install-deps run
	@tools/configure
	@cmake --build --preset default --target palla
	@./build/palla

test: build
	ctest --preset default

# The whole suite built with Clang beside GCC, in build-clang/; a compiler warning fails it.
# Its build is made by a multi-configuration generator (Ninja Multi-Config), so that the build
# is held to working with one too.
clang-test: deps
	@tools/install-deps clang
	@test -f build-clang/build.ninja || cmake --preset clang
	@cmake --build --preset clang
	ctest --preset clang

# The whole suite built by Clang, whose sanitizers are the reference, with AddressSanitizer
# (leaks included) and UndefinedBehaviorSanitizer; the first report stops the test that made it,
# and a compiler warning fails the build.
sanitize: deps
	@tools/install-deps clang sanitizers
	@test -f build-sanitize/build.ninja || cmake --preset sanitize
	@cmake --build --preset sanitize
	ctest --preset sanitize

# 10,000 commands on the real window; fails when memory grows by 1 % or more.
soak:
	@tools/install-deps run test
	@tools/configure tests
	@cmake --build --preset default --target soak_tests
	ctest --preset soak

# The conversions under libFuzzer against their second readings, 60 s each (FUZZ_SECONDS).
# Installs clang when missing, and skips when it cannot.
fuzz:
	@tools/fuzz

# Builds Debian's source package of HEAD and its binary packages as a buildd builds them:
# dpkg-buildpackage in a clean Debian root (Debian 12 unless DIST names another release, such as
# trixie) holding only build-essential and the Build-Depends (tools/debian-build). It writes
# build-package/DIST-ARCH/: the .dsc and its tarballs, palla_<version>_<arch>.deb,
# palla-dbgsym_<version>_<arch>.deb (the debug information), the .buildinfo and the .changes.
# Another ARCH is cross-built in the same kind of root, its tests left to `make cross-test`.
GIVEN_DIST := $(if $(filter undefined default,$(origin DIST)),,$(DIST))
package:
	@tools/install-deps run package
	@tools/debian-build $(ARCH) $(GIVEN_DIST)

# Builds the packages afresh and checks them as Debian does (tools/check-package): lintian over
# the .changes, hardening, the debug package, the desktop files, the program started from the
# package, and on this machine's architecture autopkgtest and piuparts in clean roots.
check-package:
	@tools/check-package $(ARCH) $(GIVEN_DIST)

# Builds the source package twice with reprotest, Debian's own check, the second build varied
# in every way reprotest varies that works here (docs/portability.md), and fails unless the
# .deb and the -dbgsym package come out the same bytes; on a difference it shows where
# (diffoscope) and keeps both builds' packages and the report in build-repro/out. Both builds
# take SOURCE_DATE_EPOCH from debian/changelog, as dpkg-buildpackage does, leave the tests out
# (the package's build runs them) and compile everything themselves: a compiler cache would
# hand the second build the first one's objects. The varied build's locale, et_EE.UTF-8, is
# made from Debian's definitions into the scratch folder, so that nothing on the machine
# changes. The user and group are not varied: that needs sudo and a second account on the
# machine. reprotest mounts the source's second copy through disorderfs and varies the host's
# name: it runs as root, in mount and PID namespaces of its own, so that a killed run leaves
# nothing mounted and nothing running, with a /dev/shm of its own, where faketime keeps a
# semaphore named after its process: one left by a killed run would stop every later run, whose
# processes the new namespace numbers alike.
repro-check:
	@tools/install-deps run test package repro
	@tools/remove-tree build-repro && mkdir -p build-repro/locales
	@tools/source-package build-repro/source
	@localedef -i et_EE -f UTF-8 build-repro/locales/et_EE.UTF-8
	@DEB_BUILD_OPTIONS="nocheck parallel=$(CMAKE_BUILD_PARALLEL_LEVEL)" DEB_BUILD_PROFILES=nocheck \
		LOCPATH=$$PWD/build-repro/locales CCACHE_DISABLE=1 env -u CMAKE_CXX_COMPILER_LAUNCHER \
		unshare --mount --pid --fork --kill-child -- \
		sh -c 'mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$$@"' sh \
		reprotest --vary=-user_group --store-dir build-repro/out build-repro/source/palla_*.dsc
	@tools/remove-tree build-repro

# The whole suite cross-built for ARCH, each test run under its emulator (qemu-user; i386
# runs on the amd64 kernel itself), in a Debian root made for ARCH that leaves the machine's own
# packages as they are (tools/cross); on the release cmake/toolchains/architectures.txt gives
# ARCH unless DIST names another. `make cross-check` runs only the tests of what can differ from
# one architecture to another, as CI does for each.
cross-test:
	@tools/cross test $(ARCH) $(GIVEN_DIST)

cross-check:
	@tools/cross check $(ARCH) $(GIVEN_DIST)

# `make test` in a fresh Debian DIST (for example trixie) made with debootstrap, from a clean
# clone of HEAD; fails on compiler warnings too.
DIST ?= trixie
distro-test:
	@tools/distro-test $(DIST)

# Kills `make distro-test DIST` with SIGKILL in the middle of its build and fails if anything it
# mounted is left on the host; quick after a whole `make distro-test`, whose root it reuses.
distro-kill-test:
	@tools/distro-kill-test $(DIST)

# The program built and installed in a fresh Debian DIST as a distribution builds it: only
# CMake, a compiler, Qt and Boost there, and the plain CMake commands.
plain-build:
	@tools/distro-test --plain $(DIST)

# Measures the program against a bare window of the same size, headless and, when there
# is an X display (or Xvfb to make one) and a Wayland one (or Weston to make one), on each.
bench:
	@tools/install-deps run test
	@tools/configure benchmarks
	@cmake --build --preset default --target palla_bench
	@set --; \
	[ -n "$$WAYLAND_DISPLAY" ] || set -- tools/weston-run --optional; \
	if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		set -- "$$@" xvfb-run -a -s "-screen 0 1920x1080x24"; \
	fi; \
	"$$@" ./build/bench/palla_bench

# Redraws docs/screenshot.png from the real window, without a display.
screenshot:
	@tools/install-deps run
	@tools/configure tools
	@cmake --build --preset default --target palla_screenshot
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 ./build/tools/palla_screenshot docs/screenshot.png

# Breaks the code of sim/, platform/ and the window one small change at a time and runs the
# tests on each mutant; every survivor must be listed in tests/equivalent_mutants.md. Hours
# long: run it before a release or after changing the rules, not in CI. MUTANTS=sim limits it.
mutants: build
	@tools/mutants $(MUTANTS)

# Rewrites tests/data/golden_ticks.txt, the tick's pixels that every machine is held to.
# Made once, on x86, where long double is the extended format the tick is worked in.
golden-ticks: build
	@tools/configure tools
	@cmake --build --preset default --target palla_golden_ticks
	./build/tools/palla_golden_ticks tests/data/golden_ticks.txt

format:
	@tools/install-deps format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	@tools/install-deps format
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

# clang-tidy with the checks in .clang-tidy, over the program's own sources.
lint:
	@tools/install-deps run test lint
	@tools/configure tests benchmarks
	@cmake --build --preset default
	tools/lint

clean:
	tools/remove-tree build build-*
