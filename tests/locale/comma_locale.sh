#!/usr/bin/env bash
# Compiles a locale that writes numbers with a decimal comma and dot grouping
# (Serbian, Latin script) into a folder of the tests' own, for tests that run with
# LOCPATH pointing there. Nothing of the machine's own locales is touched.
set -euo pipefail
folder=$1
name=sr_RS.UTF-8@latin
if [ ! -f "$folder/$name/LC_NUMERIC" ]; then
  mkdir -p "$folder"
  # -c: write the locale even where its source draws warnings.
  localedef -c -i sr_RS@latin -f UTF-8 "$folder/$name" || true
fi
test -f "$folder/$name/LC_NUMERIC"
echo "compiled $name into $folder"
