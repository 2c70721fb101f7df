# CTest's output with one short line a test, "place result time name"; every other line (the
# output of a test that failed, the summary) as it is. At the end, after CTest's summary, each
# failed test's output once more (its first and last lines when it is long), so that the end of
# the log (all a CI page may show) says why.
# `current` is the failed test whose output the lines are, 0 outside one.
/^ *Start +[0-9]+: / { current = 0; next }
match($0, /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /) {
  split(substr($0, RSTART, RLENGTH), head, " ")
  rest = substr($0, RSTART + RLENGTH)
  name = rest
  sub(/ .*/, "", name)
  result = substr(rest, length(name) + 1)
  sub(/^[ .]*(\*\*\*)?/, "", result)
  seconds = ""
  if (match(result, / +[0-9.]+ sec$/)) {
    seconds = substr(result, RSTART, RLENGTH)
    result = substr(result, 1, RSTART - 1)
    gsub(/[^0-9.]/, "", seconds)
  }
  printf "%7s %-7s %6ss %s\n", head[1], result, seconds, name
  fflush()
  current = 0
  if (result !~ /^Passed/) {
    current = ++failures
    failed[current] = name " (" result ")"
  }
  next
}
/^[0-9]+% tests passed/ { current = 0 }
{
  print; fflush()
  if (current) output[current, ++lines[current]] = $0
}
END {
  # GoogleTest's output says the first failure near its start and how the test ended at its end.
  head_lines = 15; tail_lines = 25
  for (i = 1; i <= failures; i++) {
    last = lines[i] + 0
    while (last > 0 && output[i, last] ~ /^[ \t]*$/) last--
    printf "\n== failed: %s, %d lines of output\n", failed[i], last
    for (line = 1; line <= last; line++) {
      if (line > head_lines && line <= last - tail_lines) {
        printf "   [... %d lines ...]\n", last - head_lines - tail_lines
        line = last - tail_lines
        continue
      }
      print "   " output[i, line]
    }
  }
}
