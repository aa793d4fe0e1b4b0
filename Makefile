# make run   - install what is missing, build, run the game (headless where no display is)
# make test  - install what is missing, build, run every test
# make content-check - re-run every content script on a copy; fail where the committed content differs
# make format-check  - fail where a C++ file differs from what .clang-format makes of it
# make asan  - the test suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# make tsan  - the tests of code that runs on more than one thread, under ThreadSanitizer
# make soak  - long runs beyond the test suite: the monkey on many seeds, and long play
#              under AddressSanitizer with leak detection; `make soak SEEDS=N` the monkey
#              alone on N seeds
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?= --seconds 10

.PHONY: deps build run test content-check format-check asan tsan fuzz bench soak soak-monkey soak-streams clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quobel $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Debian's Python: the sound scripts need its NumPy.
CONTENT_PYTHON ?= /usr/bin/python3
content-check: deps
	$(CONTENT_PYTHON) scripts/check-content.py

# clang-format 14 is what .clang-format was written for; another version may lay out differently.
CLANG_FORMAT ?= $(shell command -v clang-format-14 || command -v clang-format)
format-check: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 $(CLANG_FORMAT) --dry-run --Werror

asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOBEL_SANITIZE=ON -DQUOBEL_BENCH=OFF > /dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The tests of code that runs on other threads (the ad SDKs' callbacks, the HTTP client):
# one test binary and a gtest filter over its suites.
TSAN_BUILD ?= build-tsan
TSAN_BINARY ?= services_tests
TSAN_FILTER ?= Ads*:MaxOptimizedLoading*:MediationSdk*:AdScript*:*PostRetryTable*:NetworkController*:EventSubmit*:*OnLineConfig*
tsan: deps
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOBEL_TSAN=ON -DQUOBEL_BENCH=OFF > /dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_BINARY)
	cd $(TSAN_BUILD)/bin && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ./$(TSAN_BINARY) --gtest_filter='$(TSAN_FILTER)'

# Builds only the fuzz targets and the libraries they link (no game, no asset bundles), then
# runs each for FUZZ_SECONDS (CI: 5; `make fuzz FUZZ_SECONDS=600` for long runs), FUZZ_JOBS
# at a time; scripts/run-fuzz.sh says where corpora, options and findings live.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_JOBS ?= 4
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOBEL_FUZZ=ON -DQUOBEL_BENCH=OFF > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The monkey on SEEDS seeds from SEED (default 1), one process each, JOBS at a time.
# `make soak SEEDS=N` runs the monkey alone; `make soak` both long checks.
ifeq ($(origin SEEDS),command line)
soak: soak-monkey
else
soak: soak-monkey soak-streams
endif
SEEDS ?= 1000
SEED ?= 1
soak-monkey: build
	@LOGS=$(BUILD)/soak-monkey scripts/soak-monkey.sh $(BUILD)/bin/monkey_tests $(SEEDS) $(JOBS) $(SEED)

# Long play in one process, under AddressSanitizer with leak detection: SOAK_STREAMS whole
# streams through the screens with nothing drawn, then SOAK_DRAWN_STREAMS drawn off-screen
# every SOAK_DRAW_EVERY frames; each prints the memory in use after 1, 10, 100, 1,000 ...
# streams, and the leak check runs at its exit.
SOAK_STREAMS ?= 1000
SOAK_DRAWN_STREAMS ?= 100
SOAK_DRAW_EVERY ?= 30
SOAK_ASAN = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1

soak-streams: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOBEL_SANITIZE=ON -DQUOBEL_BENCH=OFF > /dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target soak_streams
	cd $(ASAN_BUILD)/bin && $(SOAK_ASAN) ./soak_streams --streams $(SOAK_STREAMS)
	cd $(ASAN_BUILD)/bin && $(SOAK_ASAN) ./soak_streams --streams $(SOAK_DRAWN_STREAMS) --draw-every $(SOAK_DRAW_EVERY)

bench: build
	@for b in $(BUILD)/bin/bench_*; do $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
