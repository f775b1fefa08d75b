# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, and starts the game in a window
#   make test   installs what is missing, builds, and runs every test
# Other targets: make build, make bench, make sanitize (tests under ASan and UBSan),
# make format-check (clang-format differences fail), make clean. WERROR=ON makes warnings errors.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
ARGS       ?=
WERROR     ?= OFF

# Debian packages the build, the tests and the game need.
PACKAGES := build-essential cmake pkg-config libbox2d-dev libsdl2-dev libsdl2-ttf-dev \
            nlohmann-json3-dev libsdl2-image-dev libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-dejavu-core clang-format \
            xvfb xauth xdotool

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps configure build run test bench sanitize format-check clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DOY_WERROR=$(WERROR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/orbitalyard $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/bench_engine $(ARGS)

sanitize:
	$(MAKE) test BUILD=build-sanitize BUILD_TYPE=Debug CMAKE_ARGS="-DOY_SANITIZE=ON -DOY_BUILD_BENCH=OFF"

# Every C++ file of ours as clang-format (the root .clang-format) would write it.
format-check: deps
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-sanitize
