#!/bin/bash
# Sets up a Debian 12 machine for TORVANE, builds it, and either starts the desk or runs the tests.
#   scripts/torvane.sh run    install what is missing, build, start the desk on its embedded server
#   scripts/torvane.sh test   install what is missing, build, run every test
#   scripts/torvane.sh build  install what is missing and build
#   scripts/torvane.sh package  install what is missing, build the Debian package build-package/torvane_<version>_amd64.deb
# Run as root (it installs Debian packages). Every step is skipped when already done.
set -euo pipefail

cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD="$ROOT/build"
BIN="$BUILD/bin"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-mysql qt6-charts-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  mariadb-server mariadb-client
  # The load tool's and the tests' private cluster: the replication library and the state
  # transfer's copier (the server package pulls them in today; the cluster mode needs them).
  galera-4 rsync
  libzip-dev nlohmann-json3-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth poppler-utils zbar-tools cups-client unzip
)

# What building the Debian package needs besides: dpkg-shlibdeps and the file type tool CPack uses.
PACKAGING=(dpkg-dev file)

install_packages() {
  local missing=()
  for package in "${PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

build() {
  if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
  cmake --build "$BUILD" --parallel "$(nproc)"
}

run_desk() {
  # The desk keeps its embedded database server in the program folder (build/bin/database).
  # `tvman start` starts the installed server again and ends with 2 when there is none yet;
  # then `tvman install` installs it, starts it and creates the database with its first rows.
  local status=0
  "$BIN/tvman" start || status=$?
  if ((status == 2)); then
    QT_QPA_PLATFORM=offscreen "$BIN/tvman" install
  elif ((status != 0)); then
    echo "The embedded database server did not start (see $BIN/database/mariadbd.err)." >&2
    exit "$status"
  fi
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: starting the desk on a virtual X server (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BIN/guiche32" "$@"
  fi
  exec "$BIN/guiche32" "$@"
}

package() {
  # A build of its own: Release, without tests and benchmarks, installed under /usr.
  local folder="$ROOT/build-package"
  if [[ ! -f "$folder/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr
  fi
  cmake --build "$folder" --parallel "$(nproc)"
  (cd "$folder" && cpack -G DEB)
  ls "$folder"/torvane_*.deb
}

run_tests() {
  cd "$BUILD"
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600
}

case "${1:-}" in
  run) shift; install_packages; build; run_desk "$@" ;;
  test) install_packages; build; run_tests ;;
  build) install_packages; build ;;
  package) install_packages "${PACKAGING[@]}"; package ;;
  *) echo "usage: $0 run|test|build|package" >&2; exit 2 ;;
esac
