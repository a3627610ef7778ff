# A thin front for the CMake presets. PRESET=dev compiles fastest; PRESET=sanitize adds the sanitizers; PRESET=fuzz
# builds the fuzzers with clang.
PRESET ?= release
INSTALL ?= yes
BUILD := $(if $(filter release,$(PRESET)),build,build-$(PRESET))

.PHONY: build play test bench format packages clean

build: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
	@cmake --build $(BUILD) --target programs

play: build
	@$(BUILD)/bin/marrowgate

# Without a PRESET, everything that CI runs: both builds' suites and a short run of each fuzzer.
ifeq ($(origin PRESET),file)
test: packages
	@scripts/test-everything
else
test: build
	@scripts/format --check
	@scripts/check-layers
	@scripts/interface-terms --check
	@cmake --build $(BUILD)
	@ctest --preset $(PRESET) --parallel $$(nproc)
endif

bench: build
	@cmake --build $(BUILD) --target benchmarks
	@for bench in $(BUILD)/bench/*_bench; do $$bench --benchmark_counters_tabular=true || exit 1; done

format: packages
	@scripts/format

packages:
	@test $(INSTALL) = no || scripts/install-packages

clean:
	rm -rf build build-*
