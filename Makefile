# Thin wrapper over the CMake presets. `make play` and `make test` are the two set-up commands.
JOBS ?= $(shell nproc)
PRESET ?= release
BUILD_DIR := build/$(PRESET)
QUORVEX := $(BUILD_DIR)/quorvex

.PHONY: deps configure build play test test-asan demo bench screenshot fuzz tidy clean

deps:
	@tools/scripts/deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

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
	@$(QUORVEX) --headless --frames 600

screenshot: build
	@$(QUORVEX) --headless --frames 60 --window 1080x1920 --screenshot shot.png && echo "wrote shot.png"

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

fuzz: deps
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS)
	@for f in build/fuzz/tests/fuzz/fuzz_*; do \
	  if [ -x "$$f" ]; then \
	    n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; \
	    "$$f" -max_total_time=$${FUZZ_SECONDS:-60} -print_final_stats=1 build/fuzz/corpus/$$n tests/fuzz/corpus/$$n || exit 1; \
	  fi; \
	done

tidy: configure
	@git ls-files 'engine/*.cpp' 'Scripts/*.cpp' 'Scene/*.cpp' 'app/*.cpp' | xargs -P $(JOBS) -n 8 clang-tidy -quiet -p $(BUILD_DIR) 2>/dev/null

clean:
	rm -rf build
