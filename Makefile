# A thin front to the CMake presets.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

.PHONY: all run test check format
.NOTPARALLEL:

all:
	@tools/install_packages.sh build
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target programs

run:
	@tools/install_packages.sh build play
	@$(MAKE) --no-print-directory all
	build/release/bin/radidode

test:
	@tools/install_packages.sh build play test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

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

format:
	@tools/install_packages.sh format
	@clang-format -i $(SOURCES)
