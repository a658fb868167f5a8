#!/bin/sh
# Finds the tuvex-server processes of one build that a test run left behind.
#   servers_left.sh record BINARY LIST   notes the ones running before the tests start
#   servers_left.sh check BINARY LIST    fails, naming them, if any other is still running
# A process counts when its executable is BINARY (also once a rebuild has replaced the file).
mode=$1
binary=$(readlink -f "$2")
list=$3

running() {
  for dir in /proc/[0-9]*; do
    exe=$(readlink "$dir/exe" 2>/dev/null) || continue
    if [ "$exe" = "$binary" ] || [ "$exe" = "$binary (deleted)" ]; then echo "${dir#/proc/}"; fi
  done
}

case $mode in
  record)
    running > "$list"
    echo "tuvex-server processes of this build before the tests: $(wc -l < "$list")"
    ;;
  check)
    [ -f "$list" ] || : > "$list"
    # A server whose test has just ended may still be on its way down.
    tries=0
    while :; do
      left=$(running | grep -vxF -f "$list")
      [ -z "$left" ] && break
      tries=$((tries + 1))
      [ $tries -ge 50 ] && break
      sleep 0.2
    done
    if [ -n "$left" ]; then
      echo "tuvex-server processes the tests left running: $(echo "$left" | wc -l)"
      for pid in $left; do echo "  $pid: $(tr '\0' ' ' < /proc/$pid/cmdline 2>/dev/null)"; done
      exit 1
    fi
    echo "no tuvex-server process of this build is left running"
    ;;
  *)
    echo "usage: $0 record|check BINARY LIST" >&2
    exit 2
    ;;
esac
