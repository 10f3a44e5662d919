BUILD ?= build
JOBS ?= $(shell nproc)
# The end-to-end tests spend most of their time waiting for a program's next screen
# (a title pause alone is five or six seconds), so more of them run at once than
# there are jobs: four for each, at most sixteen.
E2E_JOBS ?= $(shell n=$$(( $(JOBS) * 4 )); [ $$n -gt 16 ] && n=16; echo $$n)

.PHONY: all build run test test-fast bench clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The programs alone, without the tests.
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target programs
	$(BUILD)/drives/A/ZEB.EXE

# Every test: first those that need no terminal, then the end-to-end tests; a
# failure in the first group still lets the second run.
test: build
	cd $(BUILD) || exit 1; status=0; \
	ctest --output-on-failure -j $(JOBS) -LE e2e || status=1; \
	ctest --output-on-failure -j $(E2E_JOBS) -L e2e || status=1; \
	exit $$status

# Only the fast tests (labels unit and platform): a few seconds, no terminal needed.
test-fast: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target fast_tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L 'unit|platform'

# Figures of the programs on a pseudo-terminal (about a minute); see bench/README.md.
bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target terminal_bench
	$(BUILD)/terminal_bench

clean:
	rm -rf $(BUILD)
