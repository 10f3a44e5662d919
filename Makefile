BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all build run test bench clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/drives/A/ZEB.EXE

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Figures of the programs on a pseudo-terminal (about a minute); see bench/README.md.
bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target terminal_bench
	$(BUILD)/terminal_bench

clean:
	rm -rf $(BUILD)
