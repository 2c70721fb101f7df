# CTest's output with one short line a test, "place result time name"; every other line (the
# output of a test that failed, the summary) as it is. At the end, after CTest's summary, each
# failed test's output once more (its first and last lines when it is long), so that the end of
# the log (all a CI page may show) says why.
function flush_failed() {
  if (current != "") { failed_lines[current] = count; current = "" }
}
/^ *Start +[0-9]+: / { flush_failed(); next }
match($0, /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /) {
  flush_failed()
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
  if (result !~ /^Passed/) {
    failures[++failure_count] = name " (" result ")"
    current = failures[failure_count]
    count = 0
  }
  next
}
/^[0-9]+% tests passed/ { flush_failed() }
{
  print; fflush()
  if (current != "") output[current, ++count] = $0
}
END {
  flush_failed()
  # GoogleTest's output says the first failure near its start and how the test ended at its end.
  head_lines = 15; tail_lines = 25
  for (i = 1; i <= failure_count; i++) {
    name = failures[i]
    lines = failed_lines[name] + 0
    while (lines > 0 && output[name, lines] ~ /^[ \t]*$/) lines--
    printf "\n== failed: %s, %d lines of output\n", name, lines
    for (line = 1; line <= lines; line++) {
      if (line > head_lines && line <= lines - tail_lines) {
        printf "   [... %d lines ...]\n", lines - head_lines - tail_lines
        line = lines - tail_lines
        continue
      }
      print "   " output[name, line]
    }
  }
}
