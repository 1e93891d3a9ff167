# Sourced by the bench scripts: start_private_display WORK NAME starts an Xvfb of our own on a
# free display (-displayfd prints the number it took), sets xvfb to its pid and exports DISPLAY
# and a private XDG_RUNTIME_DIR under WORK. The caller kills $xvfb when done.
start_private_display() {
  local work="$1" name="$2"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 1 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
  [[ -s "$work/display" ]] || { echo "$name: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  mkdir -p -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
}
