# The two commands of the README: `make run` and `make test`.
# Both first install whatever Debian packages are missing (scripts/install-deps).

.PHONY: all deps configure build build-program release run test check tsan lint install package bench screenshots fresh-check

# The builds print what they compile and link, not the directories make moves through.
QUIET_MAKE = -- --no-print-directory

all: build

deps:
	@scripts/install-deps

# Extra CMake settings, e.g. CMAKE_ARGS=-DMONDO_WERROR=ON (warnings as errors, as in CI).
CMAKE_ARGS ?=

configure: deps
	@cmake --preset default $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build --preset default $(QUIET_MAKE)

# Only the program, without the tests and benchmarks.
build-program: configure
	@cmake --build --preset default --target mondo $(QUIET_MAKE)

# The program needs a display; without one Qt would end in its platform-plugin error.
run: build-program
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ] && [ -z "$${QT_QPA_PLATFORM:-}" ]; then \
		echo "make run: no display; try: xvfb-run make run" >&2; exit 1; \
	fi
	./build/mondo

# The screen-reader test runs last and alone, after a line that says what it does, since
# it shows nothing for half a minute; any failure in either part fails `make test`.
test: build
	@status=0; \
	QT_QPA_PLATFORM=offscreen ctest --preset default -E '^test_screen_reader$$' || status=1; \
	echo "make test: last, test_screen_reader starts the program under a virtual X server and reads it" \
		"over AT-SPI as a screen reader would; it takes about 40 s and ends itself after 150 s at most"; \
	QT_QPA_PLATFORM=offscreen ctest --preset default --no-tests=ignore -R '^test_screen_reader$$' || status=1; \
	exit $$status

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
check: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan $(QUIET_MAKE)
	QT_QPA_PLATFORM=offscreen ctest --preset asan

# The tests of the code that runs on threads of its own (the record's writer, the settings
# writer, the speech thread, the word analysis's loader) under ThreadSanitizer, in build-tsan/;
# TSAN_OPTIONS and the suppressions of Qt's own code (tests/tsan.supp) are in the preset.
tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan $(QUIET_MAKE)
	ctest --preset tsan

# The format check and clang-tidy on the program's own code (scripts/lint).
lint: configure
	@scripts/lint build

# The optimised build, in build-release/.
release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release $(QUIET_MAKE)

# Installs the optimised, stripped build into $(DESTDIR)$(PREFIX): bin/mondo, the desktop
# entry, the metainfo, the icons, the manual page, the copyright and changelog.
PREFIX ?= /usr/local
install: release
	cmake --install build-release --strip --prefix "$(PREFIX)"

# A Debian package of the optimised build, in build-release/.
package: release
	cd build-release && cpack -G DEB

# Benchmarks of an optimised build; they print figures and never fail on a slow machine.
bench: release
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

# The README's first steps and the package on fresh Debian 12 roots (scripts/fresh-check):
# needs root, debootstrap and Debian's package archive; not part of `make test`.
fresh-check:
	@scripts/fresh-check
