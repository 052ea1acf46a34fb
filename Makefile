# Quick start: `make run` starts the program, `make test` runs the tests.
# Each goal installs what it needs first (Debian packages, through apt-get, see
# tools/install-deps) and builds only what it runs, in the one build folder build/.

.PHONY: all deps build run test clang-test sanitize soak fuzz bench package check-package repro-check \
	screenshot golden-ticks format format-check lint mutants clean cross-test distro-test plain-build

all: build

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

# Builds build/palla_<version>_<architecture>.deb, installing to /usr; with another ARCH,
# cross-builds build-ARCH/palla_<version>_ARCH.deb. CPack gives the .deb's own members
# (control.tar, data.tar) the permissions of the umask, with no setting to say otherwise, so the
# package is made under Debian's usual umask whatever the builder's.
ifeq ($(filter-out $(NATIVE_ARCH),$(ARCH)),)
package:
	@tools/install-deps run package
	@tools/configure
	@cmake --build --preset default --target palla_packaged
	@umask 022 && cmake --build --preset default --target package
else
package:
	@umask 022 && tools/cross package $(ARCH)
endif

# Builds the .deb afresh, validates its desktop entry and AppStream metadata, unpacks it into
# a scratch folder and starts the program from there.
check-package:
	@tools/check-package $(ARCH)

# Builds the .deb twice from clean clones of HEAD, in different folders, at different times,
# with different umasks, time zones and locales, and fails unless the two are the same bytes.
repro-check:
	@tools/repro-check

# The whole suite cross-built for ARCH, each test run under its emulator (qemu-user; i386
# runs on the amd64 kernel itself).
cross-test:
	@tools/cross test $(ARCH)

# `make test` in a fresh Debian DIST (for example trixie) made with debootstrap, from a clean
# clone of HEAD; fails on compiler warnings too.
DIST ?= trixie
distro-test:
	@tools/distro-test $(DIST)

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
	rm -rf build build-*
