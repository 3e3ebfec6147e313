#!/usr/bin/env bash
# A PDF printer queue of the tests' own on the local print server.
#   print_queue.sh setup STATE     starts the print server when it is not running,
#                                  adds a cups-pdf queue under a name of its own and,
#                                  where the system has no default printer, makes it
#                                  the default; writes what it did to STATE
#   print_queue.sh cleanup STATE   removes that queue again
# When no queue can be had, STATE says why and the printing tests skip with that
# reason. Either way one line goes to STATE.log, which outlives the run. The user's
# own printers and default are never changed.
set -u
action=$1
state=$2

say() {
  echo "print queue: $*" | tee "$state.log"
}

skip() {
  printf 'skip=%s\n' "$*" > "$state"
  say "none, the printing tests are skipped: $*"
  exit 0
}

if [ "$action" = cleanup ]; then
  if [ -f "$state" ]; then
    queue=$(sed -n 's/^queue=//p' "$state")
    [ -n "$queue" ] && lpadmin -x "$queue" 2>/dev/null
    rm -f "$state"
  fi
  exit 0
fi

command -v lpadmin >/dev/null && command -v lpstat >/dev/null ||
  skip "the print server (cups) is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the PDF printer (printer-driver-cups-pdf) is not installed"

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  if [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null; then
    skip "the print server is not running and only root may start it"
  fi
  cupsd 2>/dev/null
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    sleep 0.2
  done
  lpstat -r 2>/dev/null | grep -q 'is running' || skip "the print server did not start"
fi

# Queues an interrupted run left behind; the name is the tests' own.
for stale in $(lpstat -v 2>/dev/null | sed -n 's/^device for \(dtsviewer-test-[0-9]*\):.*/\1/p'); do
  lpadmin -x "$stale" 2>/dev/null
done

driver=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt/ {print $1; exit}')
[ -n "$driver" ] || skip "the print server offers no cups-pdf driver"
queue="dtsviewer-test-$$"
lpadmin -p "$queue" -E -v cups-pdf:/ -m "$driver" 2>/dev/null || skip "lpadmin could not add a queue"

made_default=0
if lpstat -d 2>/dev/null | grep -q 'no system default'; then
  lpadmin -d "$queue" 2>/dev/null && made_default=1
fi
# cups-pdf writes into the PDF folder of the user who printed.
out=$(sed -n 's/^Out[[:space:]]*//p' /etc/cups/cups-pdf.conf 2>/dev/null | head -n 1)
out=${out:-'${HOME}/PDF'}
out=${out//'${HOME}'/$HOME}
printf 'queue=%s\nmadeDefault=%s\npdfFolder=%s\n' "$queue" "$made_default" "$out" > "$state"
say "$queue (PDFs in $out)"
