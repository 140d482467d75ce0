# Sourced by the scripts that need a fresh X server.
#   start_xvfb FIRST LAST [SCREEN]
# starts Xvfb on the first free display number in FIRST..LAST (callers that may
# run at once keep their ranges apart), waits for its socket, exports DISPLAY
# and leaves the server's pid in xvfb_pid.
start_xvfb() {
  local n
  for n in $(seq "$1" "$2"); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
  Xvfb :$n -screen 0 "${3:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  export DISPLAY=:$n
}
