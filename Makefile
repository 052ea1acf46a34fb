# Quick start: `make run` starts the program, `make test` runs the tests.
# Each goal installs what it needs first (Debian packages, through apt-get, see
# tools/install-deps) and builds only what it runs, in the one build folder build/.

.PHONY: all deps build run test sanitize soak fuzz bench package check-package screenshot \
	format format-check lint clean

all: build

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

# The whole suite built with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer;
# the first report stops the test that made it.
sanitize: deps
	@test -f build-sanitize/build.ninja || cmake --preset sanitize
	@cmake --build --preset sanitize
	ctest --preset sanitize

# 10,000 commands on the real window; fails when memory grows by 1 % or more.
soak:
	@tools/install-deps run bench
	@tools/configure benchmarks
	@cmake --build --preset default --target palla_soak
	./build/bench/palla_soak

# The conversions under libFuzzer against their second readings, 60 s each (FUZZ_SECONDS).
# Installs clang when missing, and skips when it cannot.
fuzz:
	@tools/fuzz

# Builds build/palla_<version>_<architecture>.deb, installing to /usr.
package:
	@tools/install-deps run package
	@tools/configure
	@cmake --build --preset default --target package

# Builds the .deb afresh, validates its desktop entry and AppStream metadata, unpacks it into
# a scratch folder and starts the program from there.
check-package:
	@tools/check-package

# Measures the program against a bare window of the same size, headless and, when
# there is a display (or Xvfb to make one), on it too. Takes about three minutes.
bench:
	@tools/install-deps run bench
	@tools/configure benchmarks
	@cmake --build --preset default
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		xvfb-run -a -s "-screen 0 1920x1080x24" ./build/bench/palla_bench; \
	else \
		./build/bench/palla_bench; \
	fi

# Redraws docs/screenshot.png from the real window, without a display.
screenshot:
	@tools/install-deps run
	@tools/configure
	@cmake --build --preset default --target palla_screenshot
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 ./build/tools/palla_screenshot docs/screenshot.png

format:
	@tools/install-deps format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check:
	@tools/install-deps format
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

# clang-tidy with the checks in .clang-tidy, over the program's own sources.
lint:
	@tools/install-deps run test bench lint
	@tools/configure tests benchmarks
	@cmake --build --preset default
	tools/lint

clean:
	rm -rf build build-*
