BUILD ?= build
JOBS ?= $(shell nproc)
# The end-to-end tests spend most of their time waiting for a program's next screen
# (a title pause alone is five or six seconds), so more of them run at once than
# there are jobs: four for each, at most sixteen.
E2E_JOBS ?= $(shell n=$$(( $(JOBS) * 4 )); [ $$n -gt 16 ] && n=16; echo $$n)

WEB_BUILD ?= build-web
WEB_PORT ?= 8000
# emcc runs its helpers with node, which finds Debian's packages of them only here.
WEB_ENV = NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

.PHONY: all build run test test-fast web-test-driver deb bench clean web web-run web-bench scorm coverage

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The programs alone, without the tests; ARGS go to zeb (ARGS="--record class.csv --student Ann").
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target programs
	$(BUILD)/drives/A/ZEB.EXE $(ARGS)

# Every test: first those that need no terminal, then the end-to-end tests; a
# failure in the first group still lets the second run. The last lines say
# whether the browser tests were left out, and why.
test: web-test-driver
	$(MAKE) build
	cd $(BUILD) || exit 1; status=0; \
	ctest --output-on-failure -j $(JOBS) -LE e2e || status=1; \
	ctest --output-on-failure -j $(E2E_JOBS) -L e2e || status=1; \
	if [ -f web_tests_left_out.txt ]; then echo "Browser tests left out: $$(cat web_tests_left_out.txt)"; fi; \
	exit $$status

# The browser tests' driver and checker, as pinned in tests/web's lockfile, fetched
# once and again when the lockfile changes; the driver drives the system's chromium,
# so no browser is downloaded. The build is set up again afterwards, so that it
# takes the browser tests in.
web-test-driver:
	@if { [ ! -d tests/web/node_modules ] || [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; } && \
	    command -v npm >/dev/null; then \
	  echo "Fetching the browser tests' driver: npm ci in tests/web"; \
	  if (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund </dev/null); then \
	    if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) >/dev/null; fi; \
	  else \
	    rm -rf tests/web/node_modules; echo "npm ci in tests/web failed: the browser tests will be left out"; \
	  fi; \
	fi

# Only the fast tests (labels unit and platform): a few seconds, no terminal needed.
test-fast: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target fast_tests
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L 'unit|platform'

# Line and branch coverage of the C++ per folder (gcov, through gcovr) and line
# coverage of the page's scripts (V8's counts in the browser tests), over the unit,
# platform and end-to-end tests of a build of its own; the programs the end-to-end
# tests start count as well. gcov's own complaints (a test that allows no file size
# leaves it no room for its counts) go to a file, not to the screens the tests read. The figures are printed whether or not a test failed;
# the status says whether one did.
COVERAGE_BUILD ?= build-coverage
JS_SOURCES = $(filter-out web/shrink.js,$(wildcard web/*.js)) $(wildcard web/page/*.js)
coverage: web-test-driver
	@command -v gcovr >/dev/null || { echo "make coverage needs gcovr: apt-get install gcovr"; exit 1; }
	cmake -S . -B $(COVERAGE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZEB_COVERAGE=ON
	cmake --build $(COVERAGE_BUILD) -j $(JOBS)
	find $(COVERAGE_BUILD) -name '*.gcda' -delete
	rm -rf $(COVERAGE_BUILD)/js-coverage
	cd $(COVERAGE_BUILD) || exit 1; status=0; \
	export GCOV_ERROR_FILE=$(abspath $(COVERAGE_BUILD))/gcov-errors.txt; \
	ctest -j $(JOBS) -L 'unit|platform' || status=1; \
	ZEB_JS_COVERAGE=$(abspath $(COVERAGE_BUILD))/js-coverage ctest -j $(E2E_JOBS) -L e2e || status=1; \
	echo $$status > tests_status.txt
	gcovr --root . --object-directory $(COVERAGE_BUILD) --filter screen/ --filter menu/ --filter lessons/ \
	  --exclude '.*_test\.cpp$$' --exclude-throw-branches --exclude-unreachable-branches -j $(JOBS) \
	  --json-summary $(COVERAGE_BUILD)/coverage.json --html-details $(COVERAGE_BUILD)/coverage.html >/dev/null
	python3 tests/coverage/folders.py $(COVERAGE_BUILD)/coverage.json
	@if command -v node >/dev/null; then \
	  $(WEB_ENV) node tests/coverage/scripts.mjs $(COVERAGE_ARGS) $(COVERAGE_BUILD)/js-coverage $(JS_SOURCES); \
	else echo "The page's scripts: left out (they need node)"; fi
	@echo "Each line of the C++: $(COVERAGE_BUILD)/coverage.html"
	@if [ -f $(COVERAGE_BUILD)/web_tests_left_out.txt ]; then echo "Browser tests left out: $$(cat $(COVERAGE_BUILD)/web_tests_left_out.txt)"; fi
	@exit $$(cat $(COVERAGE_BUILD)/tests_status.txt)

# The Debian package of the programs alone (none of the tests, no web site):
# $(BUILD)/zeb_<version>_<arch>.deb. Every time in it is the last commit's (or
# SOURCE_DATE_EPOCH's when it is set), so that the same sources give the same bytes.
deb: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target programs
	cd $(BUILD) && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git -C $(CURDIR) log -1 --format=%ct 2>/dev/null || stat -c %Y $(CURDIR)/CMakeLists.txt)} cpack -G DEB

# Figures of the programs on a pseudo-terminal (about a minute); see bench/README.md.
bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target terminal_bench
	$(BUILD)/terminal_bench

# The web edition: the static site in $(WEB_BUILD)/site and the single file $(WEB_BUILD)/zeb.html.
$(WEB_BUILD)/CMakeCache.txt:
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release

web: $(WEB_BUILD)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# The site as a SCORM 1.2 package for a school's learning system: $(WEB_BUILD)/zeb-scorm12.zip.
scorm: web
	$(WEB_ENV) cmake --build $(WEB_BUILD) --target scorm

# Serves the site on this machine only.
web-run: web
	@echo "The tutorial is at http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# Figures of the web edition in headless Chromium (needs `npm ci` in tests/web).
web-bench: web
	ZEB_SITE=$(abspath $(WEB_BUILD))/site node bench/web_bench.mjs

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
