# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a fresh X server.
#   start_xvfb [SCREEN]
# starts Xvfb on a display number it picks itself (-displayfd: the server takes
# the first free one and writes it once it listens), so that two runs at once, or
# a run beside another X server, never meet. Exports DISPLAY and leaves the
# server's pid in xvfb_pid; returns 1 if the server did not start.
start_xvfb() {
  local out n=
  out=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$out" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 200); do
    n=$(sed -n '/^[0-9][0-9]*$/p' "$out")
    [ -n "$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$out"
  if [ -z "$n" ]; then
    echo "Xvfb did not start" >&2
    kill "$xvfb_pid" 2>/dev/null
    return 1
  fi
  export DISPLAY=:$n
}
