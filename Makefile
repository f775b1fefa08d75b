# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds, and starts the game in a window
#   make test   installs what is missing, builds, and runs every test
# Other targets: make build, make bench, make sanitize (tests under ASan and UBSan),
# make format-check (clang-format differences fail), make clean. WERROR=ON makes warnings errors.
# make fuzz runs each fuzz target (fuzz/) for FUZZ_SECONDS; make fuzz-ci is CI's short run.
# The browser build: make web (into build-web/site), make web-serve (on http://127.0.0.1:8080),
# make web-test (the browser tests in headless Chromium).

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

# The browser build's tools: Debian's Emscripten (with the acorn module its optimiser needs),
# dpkg-source for the libraries' source packages, the font, and Chromium with Node.js for the
# browser tests.
WEB_PACKAGES := emscripten node-acorn dpkg-dev cmake fonts-dejavu-core nlohmann-json3-dev \
                python3 python3-fonttools chromium nodejs
WEB_BUILD    ?= build-web
WEB_PORT     ?= 8080
WEB_BUILD_TYPE ?= Release
# Debian installs node modules here; Emscripten's tools look for acorn through NODE_PATH.
export NODE_PATH := /usr/share/nodejs

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps configure build run test bench sanitize format-check clean web-deps web web-serve \
        web-test fuzz-deps fuzz-build fuzz fuzz-ci

# Installs the Debian packages in $(1) that are missing.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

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
	rm -rf build build-sanitize $(WEB_BUILD) $(FUZZ_BUILD)

# The fuzz targets (fuzz/): clang's libFuzzer with AddressSanitizer and UBSan, built from only
# the parsers and what they need. Each target runs FUZZ_SECONDS on its seeds (fuzz/corpus/) with
# the dictionary of its input's tokens, the inputs it finds kept in a scratch corpus in
# $(FUZZ_BUILD)/corpus so the seeds stay small; a finding stops the run with the input saved in
# $(FUZZ_BUILD)/artifacts. FUZZ_ARGS adds libFuzzer options (e.g. -fork=3).
FUZZ_PACKAGES := build-essential clang libclang-rt-dev cmake nlohmann-json3-dev libsdl2-dev
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_ARGS     ?=
# target:dictionary
FUZZ_TARGETS  := StoreLoaderFuzz:settings StoreFaultFuzz:settings InputScriptFuzz:input-script \
                 CommandLineFuzz:command-line

fuzz-deps:
	$(call install_missing,$(FUZZ_PACKAGES))

fuzz-build: fuzz-deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
	  -DOY_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@set -e; for pair in $(FUZZ_TARGETS); do \
	  target=$${pair%%:*}; dict=fuzz/$${pair#*:}.dict; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/artifacts/$$target; \
	  echo "== $$target for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -dict=$$dict \
	    -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$target/ $(FUZZ_ARGS) \
	    $(FUZZ_BUILD)/corpus/$$target fuzz/corpus/$$target; \
	done

# CI's run: each target briefly on its corpus.
fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=20 WERROR=ON

# The libraries for the browser, built once from Debian's source packages (web/deps.sh).
web-deps:
	$(call install_missing,$(WEB_PACKAGES))
	JOBS=$(JOBS) bash web/deps.sh $(WEB_BUILD)

# The game as a web page in $(WEB_BUILD)/site: our page, orbitalyard.js and orbitalyard.wasm.
web: web-deps
	bash web/subset-fonts.sh $(WEB_BUILD)/fonts
	emcmake cmake -S . -B $(WEB_BUILD)/game -DCMAKE_BUILD_TYPE=$(WEB_BUILD_TYPE) \
	  -DOY_WERROR=$(WERROR) \
	  -DCMAKE_FIND_ROOT_PATH=$(abspath $(WEB_BUILD))/deps/prefix \
	  -DCMAKE_PREFIX_PATH=$(abspath $(WEB_BUILD))/deps/prefix \
	  -DOY_FONT_FILE=$(abspath $(WEB_BUILD))/fonts/DejaVuSans.ttf \
	  -DOY_FONT_BOLD_FILE=$(abspath $(WEB_BUILD))/fonts/DejaVuSans-Bold.ttf
	cmake --build $(WEB_BUILD)/game -j $(JOBS) --target orbitalyard
	rm -rf $(WEB_BUILD)/site && mkdir -p $(WEB_BUILD)/site
	cp web/page/index.html web/page/page.css web/page/page.js $(WEB_BUILD)/site/
	cp $(WEB_BUILD)/game/orbitalyard.js $(WEB_BUILD)/game/orbitalyard.wasm $(WEB_BUILD)/site/

web-serve: web
	@echo "Orbital Yard: http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The browser tests' and the load benchmark's node modules (web/tests/package-lock.json); npm
# comes from Debian's package where the machine has none.
.PHONY: web-node-modules web-bench
web-node-modules:
	@command -v npm >/dev/null || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends npm; }
	cd web/tests && npm ci --no-audit --no-fund

# The browser tests: the page in headless Chromium (web/tests); screenshots in
# $(WEB_BUILD)/screenshots.
web-test: web web-node-modules
	cd web/tests && WEB_BUILD=$(abspath $(WEB_BUILD)) npm test

# The load benchmark: the game's page beside a plain SDL2 page built the same way
# ($(WEB_BUILD)/plain), five loads of each; the table is printed and kept in $(WEB_BUILD)/bench.json.
web-bench: web web-node-modules
	bash web/bench/build-plain.sh $(WEB_BUILD)
	cd web/tests && WEB_BUILD=$(abspath $(WEB_BUILD)) node ../bench/load.mjs
