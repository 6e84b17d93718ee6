# The two commands of the README: `make run` and `make test`.
# Both first install whatever Debian packages are missing (scripts/install-deps).

.PHONY: all deps configure build run test check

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
