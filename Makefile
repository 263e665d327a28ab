# Thin wrapper over the CMake presets. `make play` and `make test` are the two set-up commands.
JOBS ?= $(shell nproc)
PRESET ?= release
BUILD_DIR := build/$(PRESET)
QUORVEX := $(BUILD_DIR)/quorvex
# ON turns our own code's compiler warnings into errors (CI exports it).
QUORVEX_WERROR ?= OFF
# OFF leaves the benchmark programs out of the build (CI runs the tests, not the benchmarks).
QUORVEX_BENCH ?= ON
# The commit from which `make tidy-changed` checks changed files (see .ci/tidy-base).
TIDY_BASE ?= $(shell sed -n '/^[0-9a-f]/{p;q}' .ci/tidy-base 2>/dev/null)

.PHONY: deps configure build play test test-asan demo bench screenshot fuzz tidy tidy-changed \
	balance soak check-layers check-format check clean

deps:
	@tools/scripts/deps.sh

configure: deps
	@cmake --preset $(PRESET) -DQUORVEX_WERROR=$(QUORVEX_WERROR) -DQUORVEX_BENCH=$(QUORVEX_BENCH) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found. Try the headless demo: make demo"; \
	else \
	  $(QUORVEX); \
	fi

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan-ubsan

demo: build
	@$(QUORVEX) --headless --battle 0 --seed 1 --frames 36000

screenshot: build
	@$(QUORVEX) --headless --frames 60 --window 1080x1920 --screenshot shot.png && echo "wrote shot.png"

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz: deps
	@cmake --preset fuzz -DQUORVEX_WERROR=$(QUORVEX_WERROR) >/dev/null && cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/tests/fuzz/fuzz_*; do \
	  if [ -x "$$f" ]; then \
	    n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp \
	      "$$f" -max_total_time=$${FUZZ_SECONDS:-60} -print_final_stats=1 build/fuzz/corpus/$$n tests/fuzz/corpus/$$n || exit 1; \
	  fi; \
	done

# Every level at every difficulty autoplayed to its decision, BALANCE_JOBS at a time: docs/balance.md.
BALANCE_JOBS ?= 8
balance: build
	@JOBS=$(BALANCE_JOBS) QUORVEX=$(QUORVEX) tools/scripts/balance.sh

# Autoplayed battles on random levels, difficulties and seeds in the ASan+UBSan build until the first
# sanitizer report, crash or ERROR line, for SOAK_SECONDS (3600).
soak:
	@cmake --preset asan-ubsan -DQUORVEX_WERROR=$(QUORVEX_WERROR) >/dev/null && cmake --build --preset asan-ubsan -j $(JOBS)
	@QUORVEX=build/asan-ubsan/quorvex SOAK_SECONDS=$${SOAK_SECONDS:-3600} tools/scripts/soak.sh

# clang-tidy over engine/, Scripts/, Scene/, app/ and tools/; a finding fails.
tidy: configure
	@JOBS=$(JOBS) tools/scripts/tidy.sh $(BUILD_DIR)

# The same over the files changed since $(TIDY_BASE) only (what CI runs).
tidy-changed: configure
	@JOBS=$(JOBS) tools/scripts/tidy.sh $(BUILD_DIR) $(TIDY_BASE)

# Includes point down the layers: app/ -> Scene/ -> Scripts/ -> engine/.
check-layers:
	@tools/scripts/check-layers.sh

# Every tracked C++ file as .clang-format wants it.
check-format:
	@tools/scripts/check-format.sh

check: check-layers check-format tidy-changed

clean:
	rm -rf build
