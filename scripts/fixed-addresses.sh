# shellcheck shell=bash
# Sourced first by the scripts that start Wine: runs the script again, once, with the kernel's
# address randomisation off for it and every process it starts (`setarch -R`; children inherit
# it).
#
# Why: Debian's Wine has no preloader, so the Unix heap of a new Wine process is already in use
# when Wine reserves the addresses Windows programs rely on, and randomisation puts that heap
# anywhere in the gigabyte after the loader. Once in some thousand starts it lies over the
# shared user data page at 0x7ffe0000 and the program ends before it runs: status 1 after about
# a tenth of a second, "failed to map the shared user data: c0000018" on Wine's error channel,
# or CreateProcess failing with ERROR_INTERNAL_ERROR (1359) in the program that started it.
# Without randomisation the heap starts right after the loader, far below that page.
#
# Where the kernel does not allow the change (a container that forbids personality(2)), the
# script goes on as it is.
if [ -r /proc/self/personality ] && (( (0x$(cat /proc/self/personality) & 0x0040000) == 0 )) &&
   setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R "$0" "$@"
fi
