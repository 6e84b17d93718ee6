# The two commands of the README: `make run` and `make test`.
# Both first install whatever Debian packages are missing (scripts/install-deps).

.PHONY: all deps configure build run test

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
