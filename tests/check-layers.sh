#!/usr/bin/env bash
# Checks the #include lines of src/ and tools/ against the layer order:
#   - a folder includes only from itself and the folders below it;
#   - model/ and engine/ (and tessaro-cli) are standard C++ only: no Qt, no other folder;
#   - no two source units (a header with its source file) include each other, directly or
#     around a longer loop.
# Prints every offence and fails when there is one.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# Lowest first. A folder may include its own files and those of any folder before it.
layers="res platform model engine settings boardwnd players net render app"

status=0
mapfile -t files < <(find src tools -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) | sort)
awk -v layers="$layers" '
    BEGIN {
      n = split(layers, names, " ")
      for (i = 1; i <= n; ++i) rank[names[i]] = i
      core["model"] = 1; core["engine"] = 1
      bad = 0
    }
    function unit(path) { sub(/\.(h|cpp|inl)$/, "", path); return path }
    FNR == 1 {
      split(FILENAME, parts, "/")
      top = parts[1]; folder = (top == "src") ? parts[2] : "tools"
      from = unit(FILENAME)
      units[from] = 1
      if (top == "src" && !(folder in rank)) {
        print FILENAME ": folder " folder " has no place in the layer order"; bad = 1
      }
    }
    /^[ \t]*#[ \t]*include[ \t]*</ {
      if ((folder in core || folder == "tools") && match($0, /<Q/)) {
        print FILENAME ":" FNR ": Qt header in the standard C++ core: " $0; bad = 1
      }
      next
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      line = $0
      sub(/^[^"]*"/, "", line); sub(/".*$/, "", line)
      if (index(line, "/") == 0) {
        # A file beside this one (tools only).
        if (top == "src") { print FILENAME ":" FNR ": include without its folder: " line; bad = 1 }
        dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
        edge[from, unit(dir "/" line)] = 1
        next
      }
      split(line, p, "/"); target = p[1]
      if (!(target in rank)) {
        print FILENAME ":" FNR ": include from an unknown folder: " line; bad = 1; next
      }
      if (folder == "tools") {
        if (!(target in core)) { print FILENAME ":" FNR ": tessaro-cli uses only the core: " line; bad = 1 }
      } else if (folder in core) {
        if (!(target in core) || rank[target] > rank[folder]) {
          print FILENAME ":" FNR ": the core includes " line; bad = 1
        }
      } else if (rank[target] > rank[folder]) {
        print FILENAME ":" FNR ": " folder "/ includes the higher " target "/: " line; bad = 1
      }
      edge[from, unit("src/" line)] = 1
    }
    function visit(u,    k, pair, v, i, loop) {
      state[u] = 1; stack[++depth] = u
      for (k in edge) {
        split(k, pair, SUBSEP)
        if (pair[1] != u || pair[2] == u || !(pair[2] in units)) continue
        v = pair[2]
        if (state[v] == 1) {
          for (i = depth; i >= 1 && stack[i] != v; --i) ;
          loop = ""
          for (; i <= depth; ++i) loop = loop stack[i] " -> "
          print "include loop: " loop v; bad = 1
        } else if (state[v] == 0) visit(v)
      }
      --depth; state[u] = 2
    }
    END {
      for (u in units) state[u] = 0
      for (u in units) if (state[u] == 0) visit(u)
      exit bad
    }' "${files[@]}" || status=$?
[[ $status -eq 0 ]] && echo "layer order: no offence"
exit $status
