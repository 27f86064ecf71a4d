# The two commands of the README: `make play` and `make test`. Both install what they need first.
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)

.PHONY: all deps play build test bench artsheet fuzz clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

play: build
	./build/stonewatch

test: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(CTEST_JOBS)

bench: build
	@set -e; for b in build/bench/bench_*; do echo "== $$b"; "$$b"; done

# Draws every picture and every animation's key frames of the built art onto contact sheets (PNG) in
# build/artsheet/, for review.
artsheet: build
	@rm -rf build/artsheet
	@./build/tools/artsheet build/assets build/artsheet

# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ and runs each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz:
	@tools/install-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@tests/fuzz/run-fuzz.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-test build-fuzz
