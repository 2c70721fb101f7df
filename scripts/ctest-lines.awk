# CTest's output with one short line a test, "place result time name"; every other line (the
# output of a test that failed, the summary) as it is. At the end, after CTest's summary, the
# last lines of each failed test's output once more, so that the end of the log (all a CI page
# may show) says why.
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
  kept = 40
  for (i = 1; i <= failure_count; i++) {
    name = failures[i]
    lines = failed_lines[name] + 0
    while (lines > 0 && output[name, lines] ~ /^[ \t]*$/) lines--
    first = lines > kept ? lines - kept + 1 : 1
    printf "\n== failed: %s, the last %d of its %d lines of output\n", name, lines - first + 1, lines
    for (line = first; line <= lines; line++) print "   " output[name, line]
  }
}
