# The two commands of the README: `make run` and `make test`.
# Both first install whatever Debian packages are missing (scripts/install-deps).

.PHONY: all deps configure build run test check lint install package bench screenshots

all: build

deps:
	@scripts/install-deps

# Extra CMake settings, e.g. CMAKE_ARGS=-DMONDO_WERROR=ON (warnings as errors, as in CI).
CMAKE_ARGS ?=

configure: deps
	@cmake --preset default $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build --preset default

run: build
	./build/mondo

test: build
	QT_QPA_PLATFORM=offscreen ctest --preset default

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
check: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	QT_QPA_PLATFORM=offscreen ctest --preset asan

# The format check and clang-tidy on the program's own code (scripts/lint).
lint: configure
	@scripts/lint build

# Installs into $(DESTDIR)$(PREFIX): bin/mondo, the desktop entry, the metainfo, the icons.
PREFIX ?= /usr/local
install: build
	cmake --install build --prefix "$(PREFIX)"

# A Debian package of an optimised build, in build-release/.
package: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	cd build-release && cpack -G DEB

# Benchmarks of an optimised build; they print figures and never fail on a slow machine.
bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@bench/run build-release

# Screenshots of every window at scale 1 and 2, under a virtual X server, into
# docs/screenshots/ (name@1x.png, name@2x.png).
SCREENSHOTS ?= docs/screenshots
screenshots: build
	@runtime=$$(mktemp -d) && trap 'rm -rf "$$runtime"' EXIT && \
	for scale in 1 2; do \
		XDG_RUNTIME_DIR="$$runtime" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$$scale \
			xvfb-run -a -s "-screen 0 1600x1200x24" build/tools/screenshots "$(SCREENSHOTS)" "@$${scale}x" || exit 1; \
	done
