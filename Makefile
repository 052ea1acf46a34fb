# Quick start: `make run` starts the program, `make test` runs the tests.
# Both install what is missing first (Debian packages, through apt-get).

.PHONY: all deps build run test bench screenshot format clean

all: build

deps:
	@tools/install-deps

build: deps
	@test -f build/build.ninja || cmake --preset default
	@cmake --build --preset default

run: build
	./build/palla

test: build
	ctest --preset default

# Measures the program against a bare window of the same size, headless and, when
# there is a display (or Xvfb to make one), on it too. Takes about three minutes.
bench: build
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		xvfb-run -a -s "-screen 0 1920x1080x24" ./build/bench/palla_bench; \
	else \
		./build/bench/palla_bench; \
	fi

# Redraws docs/screenshot.png from the real window, without a display.
screenshot: build
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 ./build/tools/palla_screenshot docs/screenshot.png

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-*
