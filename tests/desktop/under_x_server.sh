#!/usr/bin/env bash
# Runs a command as on a desktop: under a private X server (Xvfb) and a private
# session bus, on which the accessibility bus starts when a client asks for it.
#   under_x_server.sh COMMAND [ARGUMENTS...]
# Where this machine lacks what it takes, says so in the form CTest counts as a
# skip (bash tools/setup.sh --tests installs it all).
set -euo pipefail
for tool in xvfb-run dbus-run-session; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP   : $tool is not installed"
    exit 0
  fi
done
export QT_QPA_PLATFORM=xcb
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
