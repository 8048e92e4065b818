#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a packager and a desktop would: the file
# list, the desktop entry, the AppStream metadata, the man pages, and that the installed batch front end
# works from its installed data alone.
# usage: install_test.sh BUILD_FOLDER EXPECTED_FILE_LIST EXPECTED_SPLIT
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
(cd "$dest" && find . -type f | sort) | diff -u "$2" - || fail "the installed files differ from $2"
desktop-file-validate "$dest/usr/share/applications/com.kestrova.Kestrova.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$dest/usr/share/metainfo/com.kestrova.Kestrova.metainfo.xml" >/dev/null ||
  fail "AppStream metadata"
for page in kestrova kestrova-split; do
  warnings=$(MANWIDTH=80 man --warnings -l "$dest/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done
# The copy finds its lexicon as ../share/kestrova from its own folder, not in the build tree.
split=$(cd / && "$dest/usr/bin/kestrova-split" --offline -w example -w "well-being" < /dev/null)
[ "$split" == "$(cat "$3")" ] || fail "the installed kestrova-split printed: $split"
echo "install test: passed"
