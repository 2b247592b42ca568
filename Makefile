# Short cuts over the CMake presets. PRESET is one of release, debug, asan and tsan.
PRESET ?= release
FUZZ_SECONDS ?= 600
FUZZERS = fuzz-declaration fuzz-template fuzz-value
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build packages configure test demo bench fuzz build-fuzzers $(FUZZERS) format check-format lint clean

build: configure
	cmake --build --preset $(PRESET)

packages:
	@tools/install-packages

configure: packages
	cmake --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

demo: configure
	cmake --build --preset $(PRESET) --target tolvaren
	build/$(PRESET)/bin/tolvaren check examples/fehlerhaft.xml || [ $$? = 1 ]
	@mkdir -p build/demo
	build/$(PRESET)/bin/tolvaren check examples/haendler.xml \
	    --result build/demo/result.xml --transfer build/demo/transfer.xml --pdf build/demo/haendler.pdf

bench: configure
	cmake --build --preset $(PRESET) --target tolvaren-bench
	build/$(PRESET)/bin/tolvaren-bench $(FILE)

# Each fuzzer runs for FUZZ_SECONDS, or until it finds a fault; `make -j3 fuzz` runs them side by side.
fuzz: $(FUZZERS)

$(FUZZERS): fuzz-%: build-fuzzers
	fuzz/run $* $(FUZZ_SECONDS)

build-fuzzers: packages
	cmake --preset fuzz
	cmake --build --preset fuzz --target $(FUZZERS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

lint: build
	run-clang-tidy -quiet -p build/$(PRESET) -extra-arg=-Wno-unknown-warning-option '^$(CURDIR)/(?!build/)'

clean:
	rm -rf build
