#!/usr/bin/env bash
# Installs the built viewer into a scratch root and packs it as a .deb, then checks
# that a desktop finds everything where it looks: the program, a valid desktop entry
# that opens a given file, valid AppStream metadata, the icons at every size, the
# sample, the licence, changelog and manual page, and a MIME type that names a logger
# file while DTS audio stays audio; and that lintian finds no error or warning in
# the package.
#   desktop_integration.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=io.github.dtsviewer.DtsViewer
fail() { echo "FAIL: $*" >&2; exit 1; }
# Whether a text holds a pattern. A command's output is taken whole before grep
# reads it: `command | grep -q` under pipefail fails whenever grep stops reading at
# its match before the command has written everything (SIGPIPE), which a busy
# machine makes likely.
holds() { grep -q -- "$2" <<< "$1"; }

expected=(
  usr/bin/dtsviewer
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
  usr/share/dtsviewer/sample.dts
  usr/share/doc/dtsviewer/copyright
  usr/share/doc/dtsviewer/changelog.gz
  usr/share/man/man1/dtsviewer.1.gz
  usr/share/bash-completion/completions/dtsviewer
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=(usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done

# The install.
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr > /dev/null
root="$scratch/root"
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "install lacks $file"
done
holds "$("$root/usr/bin/dtsviewer" --version)" '^dtsviewer ' || fail "the installed program does not run"
# The completion offers the options, and logger files after them.
completion=$(bash -c 'shopt -s extglob; source "$1"; COMP_WORDS=(dtsviewer --stat); COMP_CWORD=1
  _dtsviewer; echo "${COMPREPLY[*]}"' completion "$root/usr/share/bash-completion/completions/dtsviewer")
[ "$completion" = "--statistics" ] || fail "the bash completion offers \"$completion\" for --stat"
for size in 16 22 24 32 48 64 128 256; do
  holds "$(file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" "$size x $size" ||
    fail "the ${size}-pixel icon is not ${size} x ${size}"
done

# The desktop entry and the metadata.
entry="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=dtsviewer %f' "$entry" || fail "the entry does not pass a file to the program"
grep -qx 'MimeType=application/x-dts-logger;' "$entry" || fail "the entry declares no MIME type"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" > /dev/null ||
  fail "appstreamcli validate"

# The MIME type, installed next to the system's own types as a package installs it.
mime="$scratch/mime/share/mime"
mkdir -p "$mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/$id.xml" \
   "$mime/packages/"
update-mime-database "$mime" 2> /dev/null
logger="$scratch/week.dts"
cp "$root/usr/share/dtsviewer/sample.dts" "$logger"
audio="$scratch/film.dts"
printf '\x7f\xfe\x80\x01\xfc\x3c\xf8\x1f\x00\x00\x00\x00\x00\x00\x00\x00' > "$audio"
query() {  # tool, file
  case "$1" in
    xdg-mime) XDG_DATA_HOME=/nonexistent XDG_DATA_DIRS="$scratch/mime/share" xdg-mime query filetype "$2" ;;
    gio) XDG_DATA_HOME=/nonexistent XDG_DATA_DIRS="$scratch/mime/share" \
           gio info -a standard::content-type "$2" | sed -n 's/.*content-type: //p' ;;
  esac
}
for tool in xdg-mime gio; do
  command -v "$tool" > /dev/null || fail "$tool is missing"
  [ "$(query $tool "$logger")" = application/x-dts-logger ] ||
    fail "$tool calls a logger file $(query $tool "$logger")"
  [ "$(query $tool "$audio")" = audio/vnd.dts ] || fail "$tool calls DTS audio $(query $tool "$audio")"
done

# The Debian package holds the same files.
(cd "$build" && cpack -G DEB -B "$scratch/package" > /dev/null)
deb=$(ls "$scratch"/package/dtsviewer_*.deb)
holds "$(dpkg-deb --field "$deb" Package Version Depends)" 'Package: dtsviewer' || fail "package fields"
listing=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./||')
for file in "${expected[@]}"; do
  grep -qx "$file" <<< "$listing" || fail "the package lacks $file"
done
holds "$(man -l "$root/usr/share/man/man1/dtsviewer.1.gz" 2> "$scratch/man.log")" '--version' ||
  fail "the manual page does not read: $(cat "$scratch/man.log")"
grep -q 'GPL-3.0-or-later' "$root/usr/share/metainfo/$id.metainfo.xml" || fail "no project licence"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2> "$scratch/lintian.log" ||
  fail "lintian: $(cat "$scratch/lintian.log")"
echo "desktop integration: all in place"
