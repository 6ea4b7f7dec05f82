# A thin front to the CMake presets.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
PORT ?= 8000
SWEEP_JOBS ?= 4
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: all run test web serve test-web check format bench
.NOTPARALLEL:

all:
	@tools/install_packages.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target programs

run:
	@tools/install_packages.sh build play
	@$(MAKE) --no-print-directory all
	build/release/bin/radidode

bench:
	@tools/install_packages.sh build play
	@$(MAKE) --no-print-directory all
	build/release/bin/radidode-bench

test:
	@tools/install_packages.sh build play test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

# The browser build borrows the release build's assets.
web:
	@tools/install_packages.sh build web
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target assets
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

serve: web
	@tools/serve.mjs build/web/site $(PORT)

test-web: web
	@tools/install_packages.sh browser
	node tests/web/site_test.mjs build/web/site build/web/screenshots

# The quick checks come first. The sanitized build borrows the release build's assets.
check:
	@tools/install_packages.sh build play test format check
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check_layers.sh src
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target assets
	cmake --preset sanitize
	tools/tidy.sh build/sanitize $(JOBS)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The long forms of the stress tests; see docs/reliability.md.
KILLS ?= 1000
FUZZ_SECONDS ?= 1800
SOAK_FRAMES ?= 5000000
SOAK_SEED ?= 1
SOAK_DAY ?=

.PHONY: kill fuzz soak

kill: all
	cmake --build --preset release -j $(JOBS) --target radidode-kill
	build/release/bin/radidode-kill build/release/killed $(KILLS)

fuzz: all
	@tools/install_packages.sh check
	cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target radidode-fuzz
	mkdir -p build/fuzz/corpus
	cd build/fuzz && bin/radidode-fuzz corpus -max_total_time=$(FUZZ_SECONDS) -timeout=20 \
	  -max_len=20000 -len_control=0 -verbosity=0 -print_funcs=0 -print_final_stats=1

soak: all
	@tools/install_packages.sh check
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target radidode-soak
	build/sanitize/bin/radidode-soak $(SOAK_FRAMES) $(SOAK_SEED) $(SOAK_DAY)

.PHONY: package screenshots sweep sweep-short

package: all
	@tools/install_packages.sh package
	cd build/release && cpack

# The README's pictures.
screenshots: all
	@tools/install_packages.sh play
	rm -rf build/release/tour && mkdir build/release/tour
	cp docs/screenshots/*.ini build/release/tour
	cd docs/screenshots && ../../build/release/bin/radidode-playtest \
	  --saves ../../build/release/tour --clock 2027-03-08T18:00:00 tour.txt >/dev/null

# Every screen in every window shape, platform and view: contact sheets in build/sweep.
sweep: all
	JOBS=$(SWEEP_JOBS) tools/sweep.sh build/sweep release

# The riskiest shapes only, in about a minute: part of .ci/run.
sweep-short: all
	JOBS=$(SWEEP_JOBS) tools/sweep.sh --short build/sweep-short release

format:
	@tools/install_packages.sh format
	@clang-format -i $(SOURCES)
