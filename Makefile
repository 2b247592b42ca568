# Short cuts over the CMake presets. PRESET is one of release, debug, asan and tsan.
PRESET ?= release
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build packages configure test demo bench format check-format lint clean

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

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

lint: build
	run-clang-tidy -quiet -p build/$(PRESET) -extra-arg=-Wno-unknown-warning-option '^$(CURDIR)/(?!build/)'

clean:
	rm -rf build
