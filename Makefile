# Quick start: `make run` starts the program, `make test` runs the tests.
# Both install what is missing first (Debian packages, through apt-get).

.PHONY: all deps build run test package check-package screenshot format clean

all: build

deps:
	@tools/install-deps

build: deps
	@test -f build/build.ninja || cmake --preset default
	@cmake --build --preset default

run: build
	@./build/palla

test: build
	ctest --preset default

# Builds build/palla_<version>_<architecture>.deb, installing to /usr.
package: build
	@tools/install-deps packaging
	@cmake --build --preset default --target package

# Builds the .deb afresh, validates its desktop entry and AppStream metadata, unpacks it into
# a scratch folder and starts the program from there.
check-package:
	@tools/check-package

# Redraws docs/screenshot.png from the real window, without a display.
screenshot: build
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 ./build/tools/palla_screenshot docs/screenshot.png

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-*
