# make run   installs what is missing, builds, makes the data files and starts the game
# make test  the same set-up, then every test headless (normal and sanitizer builds)
# make art-sheets  contact sheets of every picture of both data files, in build/art-sheets

RUN_DIR ?= $(if $(XDG_DATA_HOME),$(XDG_DATA_HOME),$(HOME)/.local/share)/quillmoor
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

PACKAGES := g++ cmake make pkg-config python3 clang-format libsdl1.2-dev libgtest-dev libfreetype-dev \
	zlib1g-dev xfonts-shinonome fonts-ipafont-gothic

.PHONY: run test deps build build-asan rundir clean art-sheets

run: build rundir
	cd "$(RUN_DIR)" && ./quillmoor $(ARGS)

test: build build-asan
	cd build && SDL_VIDEODRIVER=dummy ctest --output-on-failure -j $(JOBS)
	cd build-asan && SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -q && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

# The game runs in a folder of its own: the program and its data files beside
# "playerdata/", which holds settings, saves and study logs and is never removed.
rundir: build
	mkdir -p "$(RUN_DIR)/playerdata"
	cp -f build/quillmoor "$(RUN_DIR)/"
	for f in qmd.wad jad.wad; do [ ! -f build/$$f ] || cp -f build/$$f "$(RUN_DIR)/"; done

art-sheets: build
	mkdir -p build/art-sheets
	build/tools/wadbuild/wadsheets build build/art-sheets

clean:
	rm -rf build build-asan
