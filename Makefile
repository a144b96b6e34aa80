# make run   builds the programs, the GTK module and the textures (in a
#            folder of their own, without tests) and starts mekaview with
#            the project's own textures
# make test  builds and runs every test: the default build, the build
#            without GTK, the build under AddressSanitizer and
#            UndefinedBehaviorSanitizer (each test on a private Xvfb server)
#            and the Windows build under Wine
# make windows  cross-builds mekaview.exe and armview.exe for 64-bit Windows
#            with mingw-w64 and packs dist/mekaview-windows-x86_64.zip and
#            the installer dist/mekaview-VERSION-setup-x86_64.exe
# make deb   builds the Debian package dist/mekaview_VERSION-1_amd64.deb
#            (and its -dbgsym) from debian/ with dpkg-buildpackage,
#            installing only what that needs (debian/control's
#            Build-Depends)
# make web   builds both programs for the browser with emscripten into
#            dist/web/; make run-web serves the page on 127.0.0.1

BUILD ?= build
JOBS ?= $(shell nproc)
# The builds make test runs stop at any warning.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEKAVIEW_WERROR=ON

# $(call configure,folder,cmake flags[,environment]): configures the build
# folder, with cmake's output kept in folder/configure.log, which is named,
# and its end shown, when configuring fails.
configure = mkdir -p $(1) && $(3) cmake -S . -B $(1) $(2) >$(1)/configure.log 2>&1 || \
  { echo "make: configuring $(1) failed; cmake's output is in $(1)/configure.log:" >&2; \
    tail -n 20 $(1)/configure.log >&2; exit 1; }

.PHONY: all deps build deps-run run-build run run-armview test test-plain test-nogtk test-sanitize \
        sanitize-build fuzz bench screenshots clean install deps-windows windows test-windows deb \
        web run-web test-web pot

all: build

deps:
	@tools/install-deps.sh

build: deps
	@$(call configure,$(BUILD),$(CMAKE_FLAGS))
	@cmake --build $(BUILD) -j$(JOBS)

# make run and make run-armview install and build only what running needs:
# no test or benchmark tools, no test programs.
RUNBUILD ?= $(BUILD)-run
RUN_CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEKAVIEW_TESTS=OFF -DMEKAVIEW_BENCH=OFF
deps-run:
	@tools/install-deps.sh run

run-build: deps-run
	@$(call configure,$(RUNBUILD),$(RUN_CMAKE_FLAGS))
	@cmake --build $(RUNBUILD) -j$(JOBS)

# 離開程式 ends mekaview with status 1, its normal end; any other status
# but 0 is an error.
run: run-build
	cd $(RUNBUILD)/bin && ./mekaview; status=$$?; [ $$status -le 1 ] || exit $$status

run-armview: run-build
	cd $(RUNBUILD)/bin && ./armview

test: test-plain test-nogtk test-sanitize test-windows test-web

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# freeglut's own menus and message boxes on stderr instead of GTK.
test-nogtk: deps
	@$(call configure,$(BUILD)-nogtk,$(CMAKE_FLAGS) -DMEKAVIEW_WITH_GTK=OFF -DMEKAVIEW_BENCH=OFF)
	@cmake --build $(BUILD)-nogtk -j$(JOBS)
	ctest --test-dir $(BUILD)-nogtk --output-on-failure -j$(JOBS) -L nogtk

# clang, so that the same build carries the libFuzzer harnesses, which run
# for FUZZ_SECONDS each inside the suite.
FUZZ_SECONDS ?= 15
sanitize-build: deps
	@$(call configure,$(BUILD)-sanitize,$(CMAKE_FLAGS) -DMEKAVIEW_SANITIZE=ON -DMEKAVIEW_FUZZ=ON \
	  -DFUZZ_SECONDS=$(FUZZ_SECONDS) -DMEKAVIEW_BENCH=OFF,CC=clang CXX=clang++)
	@cmake --build $(BUILD)-sanitize -j$(JOBS)

test-sanitize: sanitize-build
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j$(JOBS) -LE nosanitize

# Longer fuzzing: FUZZ_SECONDS per harness (default here 300).
fuzz: FUZZ_SECONDS = 300
fuzz: sanitize-build
	ctest --test-dir $(BUILD)-sanitize --output-on-failure -j$(JOBS) -L fuzz

# make bench  builds and runs the benchmarks, each on a private Xvfb server
#             with llvmpipe on BENCH_THREADS threads: one frame against a
#             display-list replay and a clear-only frame, the animation
#             steps, and the start-up against a freeglut program with the
#             same kind of GL state and first frame; and our frame against
#             the plain frame (every upload, no flush) at each of
#             SHORTCUT_THREADS llvmpipe thread counts; the page's frame
#             in headless chromium against the Linux frame; and the page's
#             first visit on Fast 3G with CPU x4, as a Pixel 7, compressed
#             against plain and, with FIRST_VISIT_BASELINE=FOLDER, against
#             another build's page (say, today's dist/web kept aside)
BENCH_THREADS ?= 2
SHORTCUT_THREADS ?= 2 4 $(shell nproc)
bench: build web
	cd $(BUILD)/bin && LP_NUM_THREADS=$(BENCH_THREADS) $(CURDIR)/tools/with-xvfb.sh ./frame_bench
	cd $(BUILD)/bin && for t in $(SHORTCUT_THREADS); do \
	  LP_NUM_THREADS=$$t $(CURDIR)/tools/with-xvfb.sh ./shortcut_bench || exit 1; done
	cd $(BUILD)/bin && LP_NUM_THREADS=$(BENCH_THREADS) $(CURDIR)/tools/with-xvfb.sh ./step_bench
	cd $(BUILD)/bin && LP_NUM_THREADS=$(BENCH_THREADS) $(CURDIR)/tools/with-xvfb.sh ./startup_bench 15
	@tools/web/npm-deps.sh $(WEBBUILD)/node
	LP_NUM_THREADS=$(BENCH_THREADS) NODE_PATH=$(WEBBUILD)/node/node_modules node bench/page_bench.js \
	  --native $(BUILD)/bin/page_frame_bench --page $(WEBBUILD)/bench/page --xvfb tools/with-xvfb.sh
	NODE_PATH=$(WEBBUILD)/node/node_modules node bench/first_visit_bench.js --site $(WEBDIST) \
	  $(if $(FIRST_VISIT_BASELINE),--baseline $(FIRST_VISIT_BASELINE))

screenshots: build web
	cd $(BUILD)/bin && ../../tools/screenshot.sh ../../docs/robot.png mekaview ./mekaview
	tools/make-icon.sh $(BUILD)/bin data/icons
	tools/screenshot-armview.sh $(BUILD) docs/armview.png
	@tools/web/npm-deps.sh $(WEBBUILD)/node
	NODE_PATH=$(WEBBUILD)/node/node_modules node tools/web/screenshot.js $(WEBDIST) docs/web.png

# Windows: freeglut from Debian's source package, built static into the
# build folder on first use; the programs linked static; the zip and the
# installer.
WINBUILD ?= $(BUILD)-windows
WINZIP ?= dist/mekaview-windows-x86_64.zip
deps-windows:
	@tools/windows/install-deps.sh

windows: deps-windows
	@tools/windows/build-freeglut.sh $(WINBUILD)
	@$(call configure,$(WINBUILD),-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release)
	@cmake --build $(WINBUILD) -j$(JOBS)
	@tools/windows/pack-zip.sh $(WINBUILD) $(WINZIP)
	@tools/windows/make-installer.sh $(WINBUILD) dist

# Under Wine, one test at a time: they share the build's Wine prefix.
test-windows: windows
	ctest --test-dir $(WINBUILD) --output-on-failure

# The browser: Debian's emscripten through emcmake (tools/web/em-env.sh sets
# it up: acorn, a private cache of its system libraries), GLU's and
# freeglut's code from Debian's source packages, fetched on first use into
# the build folder; the page in dist/web/.
WEBBUILD ?= $(BUILD)-web
WEBDIST ?= $(CURDIR)/dist/web
WEBPORT ?= 8019
EMENV = tools/web/em-env.sh $(WEBBUILD)/em-cache
web: deps
	@tools/web/fetch-sources.sh $(WEBBUILD)/third-party
	@$(call configure,$(WEBBUILD),-DCMAKE_BUILD_TYPE=Release -DMEKAVIEW_WERROR=ON \
	  -DMEKAVIEW_WEB_DIST=$(WEBDIST) -DMEKAVIEW_NATIVE_BUILD=$(CURDIR)/$(BUILD),$(EMENV) emcmake)
	@$(EMENV) cmake --build $(WEBBUILD) -j$(JOBS)

run-web: web
	node tools/web/serve.js $(WEBDIST) $(WEBPORT)

# The page in headless chromium, firefox-esr and WebKitGTK, against the
# Linux build's frames; the tests' npm packages
# (tests/web/package-lock.json) installed with npm ci.
test-web: build web
	@tools/web/npm-deps.sh $(WEBBUILD)/node
	ctest --test-dir $(WEBBUILD) --output-on-failure -j$(JOBS)

# make install  installs into PREFIX (default /usr/local; DESTDIR=... stages
#               it elsewhere): mekaview and armview in bin/, the GTK module
#               in lib/mekaview/, the textures in share/mekaview/, the
#               desktop entry and the icons
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The package is built in a copy of the source under DEBBUILD; make-deb.sh
# installs only the Build-Depends of debian/control, not the tests' tools.
DEBBUILD ?= $(BUILD)-deb
# The catalogue template, from the texts the program shows.
pot: build
	@$(BUILD)/bin/make_pot >po/mekaview.pot.new && mv po/mekaview.pot.new po/mekaview.pot

deb:
	@tools/make-deb.sh dist $(DEBBUILD)

clean:
	rm -rf $(BUILD) $(RUNBUILD) $(BUILD)-nogtk $(BUILD)-sanitize $(WINBUILD) $(DEBBUILD) $(WEBBUILD) dist
