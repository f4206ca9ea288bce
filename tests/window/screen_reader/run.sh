#!/usr/bin/env bash
# Runs the window under a real X server with the accessibility bus, as a
# screen reader meets it, and walks it with screen_reader_test.py.
#   run.sh PROGRAM
# Its own session bus, X server and accessibility bus: nothing of the desktop
# the test may run from is touched.
set -euo pipefail
program=$1
here=$(dirname "$0")
if [[ -z ${ZILMARIN_IN_SESSION:-} ]]; then
  ZILMARIN_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR=$work HOME=$work
"$program" 2>"$work/program.log" &
pids+=($!)
# Debian's own Python, the one its accessibility bindings are built for.
if ! timeout 240 /usr/bin/python3 "$here/screen_reader_test.py"; then
  echo "--- the program said:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
