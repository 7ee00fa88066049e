# Sourced by the end-to-end scripts. find_window: waits up to 30 s for the
# program's window (titled «Ханойская башня», 1008 x 684) and sets $wid to its id.
find_window() {
  wid=""
  for _ in $(seq 600); do
    wid=$(xwininfo -root -tree 2>/dev/null | grep -F '"Ханойская башня"' | grep -F '1008x684' | awk '{print $1}' | head -n1 || true)
    [ -n "$wid" ] && return 0
    sleep 0.05
  done
  return 1
}
