# Two commands do all the set-up on a fresh Debian machine:
#   make run    build and start Ambrel next to the virtual controller (PROGRAM=Ambrel-legacy for the earlier build)
#   make test   check the format, build everything and run every test, in a normal and in a
#               sanitizer build
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# Most tests spend their time waiting on the virtual controller's line, not computing: twice as
# many at once as there are jobs keeps the processors busy.
TEST_JOBS ?= $(shell echo $$(( 2 * $(JOBS) )))
BUILD ?= build
BUILD_SAN ?= build-asan
WEB_BUILD ?= build-web
PROGRAM ?= Ambrel

# Qt Charts needs the OpenGL module's CMake files, which Debian ships in libqt6opengl6-dev.
# poppler-utils: the tests read the service report's PDF with pdftotext and pdfinfo.
# The service history: Qt SQL's SQLite and PostgreSQL drivers, and a PostgreSQL server that the
# tests start themselves (qt6-base-dev has Qt SQL's headers).
# Ambrel Web (web/): the core built with emscripten, the page bundled and tested with the npm
# packages pinned in web/package-lock.json (installed by npm ci) in Debian's chromium.
# The desktop tests (tests/desktop) run the programs on a virtual display with a window manager
# and read them through the accessibility bus: xvfb, openbox, xdotool, x11-utils (xprop,
# xwininfo), dbus, at-spi2-core and python3-pyatspi.
# The languages: Qt's lupdate and lrelease (qt6-l10n-tools), their CMake functions (qt6-tools-dev)
# and Qt's own translations of its standard buttons (qt6-translations-l10n).
DEBS := cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libgl-dev \
        qt6-charts-dev libqt6opengl6-dev libgtest-dev libgmock-dev fonts-dejavu-core man-db groff-base \
        clang-format-14 poppler-utils libqt6sql6-sqlite libqt6sql6-psql postgresql \
        xvfb openbox xdotool x11-utils dbus at-spi2-core python3-pyatspi \
        emscripten chromium \
        qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
# Node.js and npm from Debian when the machine has no npm yet; a Node.js that carries its own npm
# (as NodeSource's packages do) conflicts with Debian's npm package, so it is taken as it is.
NODE_DEBS := nodejs npm
FUZZ_DEBS := clang libclang-rt-14-dev
# Building the package with its library dependencies, and checking it as Debian does.
PACKAGE_DEBS := dpkg-dev lintian

.PHONY: deps deps-fuzz deps-package configure build run format format-check check-layers test \
        test-ci test-normal test-asan build-normal build-asan run-tests-normal run-tests-asan bench \
        fuzz robustness package lint-package clean web

deps:
	@./tools/ensure-debs $(DEBS)
	@command -v npm >/dev/null || ./tools/ensure-debs $(NODE_DEBS)
	@$(MAKE) --no-print-directory web/node_modules/.package-lock.json

web/node_modules/.package-lock.json: web/package-lock.json
	cd web && npm ci --no-audit --no-fund

# Ambrel Web into one folder of static files: $(WEB_BUILD)/site
web: deps
	emcmake cmake -S web -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMBREL_WEB_TESTS=OFF
	cmake --build $(WEB_BUILD) -j $(JOBS)
	node web/tools/build.mjs --core $(WEB_BUILD) --out $(WEB_BUILD)/site

deps-fuzz:
	@./tools/ensure-debs $(FUZZ_DEBS)

deps-package:
	@./tools/ensure-debs $(PACKAGE_DEBS)

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMBREL_WERROR=ON

$(BUILD_SAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAMBREL_SANITIZE=ON -DAMBREL_WERROR=ON

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@./tools/run-with-sim $(BUILD) $(PROGRAM)

# The test phases, each a target of its own so that tools/test-phases can time it.
build-normal: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run-tests-normal:
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

build-asan: $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN) -j $(JOBS)

run-tests-asan:
	cd $(BUILD_SAN) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(TEST_JOBS)

test-normal: build-normal
	@$(MAKE) --no-print-directory run-tests-normal

test-asan: build-asan
	@$(MAKE) --no-print-directory run-tests-asan

# Every tracked C++ file formatted with .clang-format; format-check names each one that is not.
format: | deps
	@./tools/format

format-check: | deps
	@./tools/format --check

# Each folder includes only the headers its layer may use (the table is in the script).
check-layers:
	@./tools/check-layers

# Every phase in order, with the time of each printed at the end.
test: | deps
	@JOBS=$(JOBS) ./tools/test-phases

# make test and then each fuzz program for FUZZ_SECONDS, timed the same way (CI).
test-ci: | deps deps-fuzz
	@JOBS=$(JOBS) ./tools/test-phases --fuzz

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true

# libFuzzer targets with sanitizers, each for FUZZ_SECONDS (default 60).
fuzz: deps deps-fuzz
	./tools/fuzz

# Fuzzing figures, the fault scenarios against both programs, and what each used.
robustness: deps deps-fuzz build
	./tools/robustness $(BUILD)

package: build
	cmake --build $(BUILD) --target package

# Builds the package and runs lintian on it; fails on any error or warning it reports.
lint-package: deps-package $(BUILD)/build.ninja
	JOBS=$(JOBS) ./tools/lint-package $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(WEB_BUILD)
