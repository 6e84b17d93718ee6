# The two commands of the README: `make run` and `make test`.
# Both first install whatever Debian packages are missing (scripts/install-deps).

.PHONY: all deps configure build run test check install package bench

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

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
