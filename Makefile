BUILD ?= build
JOBS ?= $(shell nproc)

WEB_BUILD ?= build-web
WEB_PORT ?= 8000
# emcc runs its helpers with node, which finds Debian's packages of them only here.
WEB_ENV = NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

.PHONY: all build run test bench clean web web-run web-bench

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

# The web edition: the static site in $(WEB_BUILD)/site (index.html, zeb.js, zeb.wasm).
$(WEB_BUILD)/CMakeCache.txt:
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release

web: $(WEB_BUILD)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the site on this machine only.
web-run: web
	@echo "The tutorial is at http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# Figures of the web edition in headless Chromium (needs `npm ci` in tests/web).
web-bench: web
	ZEB_SITE=$(abspath $(WEB_BUILD))/site node bench/web_bench.mjs

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
