#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz/fuzz/ for SECONDS (default 60) from its checked-in corpus
# tests/fuzz/corpus/<name>/, then prints the executions and crashes of each. New corpus entries go to
# build-fuzz/corpus/<name>/, the inputs of crashes, hangs and memory blow-ups to
# build-fuzz/crashes/<name>/, the fuzzer's output to build-fuzz/logs/<name>.log. A target keeps
# running after a crash, so one finding cannot hide the next. Exits with 1 when anything was found.
# Usage: tests/fuzz/run-fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
build=build-fuzz
shopt -s nullglob
targets=("$build"/fuzz/*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $build/fuzz/ (make fuzz builds them)" >&2
  exit 2
fi

# The targets write their temporary data folders at every input (the settings and preferences ones
# save a file each time): in memory when the machine allows, else under build-fuzz/.
scratch_parent="$build"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_parent=/dev/shm; fi
scratch="$(mktemp -d "$scratch_parent/stonewatch-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
started="$scratch/started"
touch "$started"

summary=()
found_any=0
for bin in "${targets[@]}"; do
  [ -x "$bin" ] || continue
  name="$(basename "$bin")"
  corpus="tests/fuzz/corpus/$name"
  fresh="$build/corpus/$name"
  crashes="$build/crashes/$name"
  log="$build/logs/$name.log"
  mkdir -p "$fresh" "$crashes" "$build/logs" "$scratch/$name"
  echo "== $name: ${seconds} s from $corpus"
  # Fork mode with the ignore switches: each finding is kept and the run goes on to its time limit.
  TMPDIR="$scratch/$name" "$bin" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_funcs=0 -artifact_prefix="$crashes/" \
    "$fresh" "$corpus" >"$log" 2>&1 || true
  # The last status line: "#EXECS: cov: ... oom/timeout/crash: O/T/C time: ...".
  status_line="$(grep -oE '#[0-9]+: cov: .*' "$log" | tail -n 1 || true)"
  execs="$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$status_line")"
  faults="$(sed -nE 's#.*oom/timeout/crash: ([0-9]+/[0-9]+/[0-9]+).*#\1#p' <<<"$status_line")"
  new_files=("$crashes"/*)
  kept=()
  for f in "${new_files[@]}"; do [ "$f" -nt "$started" ] && kept+=("$f"); done
  [ ${#kept[@]} -gt 0 ] && found_any=1
  summary+=("$(printf '%-16s %12s execs   oom/timeout/crash %-9s  %3d inputs kept in %s' \
    "$name" "${execs:-?}" "${faults:-?}" "${#kept[@]}" "$crashes/")")
  for f in "${kept[@]}"; do echo "   finding: $f"; done
  touch "$started"
done

echo
echo "Fuzzing summary (${seconds} s per target; logs in $build/logs/):"
printf '  %s\n' "${summary[@]}"
exit "$found_any"
