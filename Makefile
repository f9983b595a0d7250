# Front door: `make` builds, `make run` starts the program here, `make test` sets up and tests.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
HERE       := $(dir $(abspath $(lastword $(MAKEFILE_LIST))))

.PHONY: all run test deps bench clean

all:
	cmake -S $(HERE) -B $(HERE)$(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(HERE)$(BUILD) -j $(JOBS)

run: all
	$(HERE)$(BUILD)/gleaner

deps:
	@$(HERE)tools/install-deps

test: deps all
	cmake -S $(HERE) -B $(HERE)$(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DGLEANER_SANITIZE=ON >/dev/null
	cmake --build $(HERE)$(ASAN_BUILD) -j $(JOBS)
	cd $(HERE)$(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(HERE)$(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

bench: all
	@for b in $(HERE)$(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(HERE)$(BUILD) $(HERE)$(ASAN_BUILD)
