# CTest's output with one short line a test, "place result time name"; every other line (the
# output of a test that failed, the summary) as it is.
/^ *Start +[0-9]+: / { next }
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
  next
}
{ print; fflush() }
