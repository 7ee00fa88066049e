# Sourced by the end-to-end scripts and the monkey. start_openbox LOG: starts
# the openbox window manager in the current X server, waits until it has taken
# the screen (up to 60 s: a loaded machine starts it slowly) and sets $wm_pid.
start_openbox() {
  openbox --sm-disable >"$1" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  return 1
}
