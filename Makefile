# Front door: `make run` sets up and starts the program here, `make test` sets up and tests.
# (`sh ./run` and `sh ./test` do the same on a machine without make: they install it first.)
BUILD       ?= build
ASAN_BUILD  ?= build-asan
CLANG_BUILD ?= build-clang
LINT_BUILD  ?= build-lint
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
HERE        := $(dir $(abspath $(lastword $(MAKEFILE_LIST))))

# Configures a build directory: $(call configure,DIR,OPTIONS).
configure = cmake -S $(HERE) -B $(HERE)$(1) $(2) >/dev/null
# The builds `make test` runs: warnings are errors, tests included.
TEST_OPTIONS = -DGLEANER_TESTS=ON -DGLEANER_WERROR=ON

.PHONY: all run test lint bench clean

all:
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)
	cmake --build $(HERE)$(BUILD) -j $(JOBS)

# Only what the program needs: no test, benchmark or fuzzing library.
run:
	@$(HERE)tools/install-deps run
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release -DGLEANER_TESTS=OFF)
	cmake --build $(HERE)$(BUILD) -j $(JOBS) --target gleaner
	$(HERE)$(BUILD)/gleaner $(if $(FILE),"$(FILE)")

test:
	@$(HERE)tools/install-deps test
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release $(TEST_OPTIONS))
	cmake --build $(HERE)$(BUILD) -j $(JOBS)
	$(call configure,$(ASAN_BUILD),-DCMAKE_BUILD_TYPE=Debug -DGLEANER_SANITIZE=ON $(TEST_OPTIONS))
	cmake --build $(HERE)$(ASAN_BUILD) -j $(JOBS)
	$(call configure,$(CLANG_BUILD),-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
	    $(if $(FUZZ_SECONDS),-DGLEANER_FUZZ_SECONDS=$(FUZZ_SECONDS)) $(TEST_OPTIONS))
	cmake --build $(HERE)$(CLANG_BUILD) -j $(JOBS)
	cd $(HERE)$(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(HERE)$(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e
	cd $(HERE)$(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

# The format check over every source file, then clang-tidy over the program and its tests.
SOURCE_DIRS = src tests bench fuzz
lint:
	@$(HERE)tools/install-deps lint
	cd $(HERE) && find $(SOURCE_DIRS) -name '*.cpp' -o -name '*.hpp' | sort | xargs clang-format --dry-run -Werror
	$(call configure,$(LINT_BUILD),-DCMAKE_CXX_COMPILER=clang++ -DGLEANER_TESTS=ON)
	cd $(HERE) && run-clang-tidy -quiet -j $(JOBS) -p $(LINT_BUILD) '$(HERE)src/' '$(HERE)tests/' >$(LINT_BUILD)/tidy.log 2>&1 \
	    || { grep -E 'warning:|error:' -A3 $(LINT_BUILD)/tidy.log; exit 1; }

bench:
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release -DGLEANER_TESTS=ON)
	cmake --build $(HERE)$(BUILD) -j $(JOBS)
	@for b in $(HERE)$(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(HERE)$(BUILD) $(HERE)$(ASAN_BUILD) $(HERE)$(CLANG_BUILD) $(HERE)$(LINT_BUILD)
