#!/usr/bin/env bash
# Installs whatever this machine lacks to build, run and test the viewer.
# Debian 12 packages only; does nothing when everything is already there.
#   bash tools/setup.sh           to build and run
#   bash tools/setup.sh --tests   to run the tests too: a print server and a PDF
#                                 printer for the printing tests, the locale sources
#                                 the locale tests compile from, clang with its
#                                 fuzzing runtime for the fuzz targets and
#                                 clang-tidy, and the desktop's own tools that
#                                 check the install and the package (lintian
#                                 among them), the programs the exports are
#                                 read back with (pandas, rsvg-convert), and a
#                                 private X server with a screen reader's client
#                                 library (Xvfb, AT-SPI, pyatspi, xdotool)
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  clang-format
  poppler-utils
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(cups printer-driver-cups-pdf locales clang libclang-rt-14-dev clang-tidy
             desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
             libglib2.0-bin file lintian man-db python3-pandas librsvg2-bin
             xvfb xauth dbus-daemon at-spi2-core python3-pyatspi xdotool)
fi

missing=()
for package in "${packages[@]}"; do
  # Taken whole first: under pipefail, grep -q stopping early could fail the pipe.
  if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != *'install ok installed'* ]]; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
