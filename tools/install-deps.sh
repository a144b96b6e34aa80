#!/usr/bin/env bash
# Installs the Debian packages mekaview needs, only those that are missing.
# Runs apt-get through sudo when not root (tools/apt-install-missing.sh).
#   tools/install-deps.sh        building, running and every test (make test)
#   tools/install-deps.sh run    building and running only (make run)
set -eu

# To build the programs, the GTK module, the textures and the catalogues
# (gettext's msgfmt), and to run them.
run_packages=(
  g++ make cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri
  libgtk-3-dev libx11-dev fonts-noto-cjk gettext
)
# The tests and benchmarks: their libraries, the private X servers, the
# desktops they run on, the tools that drive and look at the windows, the
# sanitizer and fuzzer builds (clang) and valgrind, the package tools, and
# the browser build with its headless browser, and the page's other
# engines: Gecko (firefox-esr) and WebKit (WebKitWebDriver with MiniBrowser).
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-apps imagemagick locales
  openbox wmctrl mutter kwin-x11 xfwm4 xwayland dbus-daemon desktop-file-utils
  clang libclang-rt-14-dev clang-format valgrind
  debhelper dpkg-dev lintian debootstrap appstream man-db
  emscripten binaryen chromium firefox-esr webkit2gtk-driver
)
# The page's tests run node and npm: the machine's own where there are
# (Debian's nodejs would conflict with them), else Debian's.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  test_packages+=(nodejs npm)
fi

case ${1:-all} in
  run) exec "$(dirname "$0")"/apt-install-missing.sh "install-deps (run)" "${run_packages[@]}" ;;
  all) exec "$(dirname "$0")"/apt-install-missing.sh "install-deps" "${run_packages[@]}" \
         "${test_packages[@]}" ;;
  *) echo "usage: $0 [run]" >&2; exit 2 ;;
esac
