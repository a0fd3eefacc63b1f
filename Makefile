# A thin front to the presets in CMakePresets.json.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 900
INSTALL := tools/install-packages
EXAMPLES := $(sort $(filter-out %.result.xml,$(wildcard examples/*.xml)))

.PHONY: all demo test sanitize fuzz bench lint format clean
.NOTPARALLEL:

define build
	cmake --preset $(1) --log-level=WARNING
	cmake --build --preset $(1) --parallel $(JOBS)
endef

all:
	@$(INSTALL) build
	$(call build,release)

demo: all
	@for job in $(EXAMPLES); do build/bin/tolmar --out build/demo $$job || exit 1; done
	@echo "The reports, each with its results beside it:"
	@ls -1 $(CURDIR)/build/demo/*.rtf

test:
	@$(INSTALL) build test
	$(call build,test)
	ctest --preset test --parallel $(JOBS)

sanitize:
	@$(INSTALL) build test clang
	$(call build,sanitize)
	ctest --preset sanitize --parallel $(JOBS)

fuzz:
	@$(INSTALL) build test clang
	$(call build,sanitize)
	fuzz/run job $(FUZZ_SECONDS)
	fuzz/run report $(FUZZ_SECONDS)

bench:
	@$(INSTALL) build bench
	$(call build,bench)
	build/bench/tolmar_bench

lint: all
	@$(INSTALL) lint
	tools/lint

format:
	@$(INSTALL) lint
	find app bench fuzz libs src tests \( -name '*.h' -o -name '*.cpp' \) -exec clang-format -i {} +

clean:
	rm -rf build
