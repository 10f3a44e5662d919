#!/usr/bin/env bash
# Installing and removing: every file that `cmake --install` puts down is in its
# manifest, so removing the listed files leaves nothing of ours; the Debian
# package, made by `make deb`, passes Debian's checker with no error and no
# warning, and installs, runs and removes cleanly.
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Before installing: build/zeb starts the build's own menu, from any folder.
[ "$(cd / && "$build/zeb" --version)" = "zeb $(cat "$build/version.txt")" ] || fail "build/zeb does not run before installing"

# A plain install into a prefix of our own.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
manifest=$build/install_manifest.txt
grep -qx "$prefix/bin/zeb" "$manifest" || fail "the zeb link is not in the install manifest"
[ -L "$prefix/bin/zeb" ] || fail "bin/zeb is not a link"
[ "$("$prefix/bin/zeb" --version)" = "zeb $(cat "$build/version.txt")" ] || fail "zeb --version from the install"
[ -f "$prefix/share/man/man6/zeb.6.gz" ] || fail "no man page"
[ -f "$prefix/share/doc/zeb/copyright" ] || fail "no copyright file"
stripped() {
  for exe in "$@"; do
    if readelf -S "$exe" | grep -qE '\.symtab|\.debug_info'; then fail "$exe is not stripped"; fi
  done
}
stripped "$prefix"/lib/zeb/drives/*/*.EXE
while IFS= read -r file || [ -n "$file" ]; do rm -f "$file"; done <"$manifest"
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || fail "left after removing the manifest: $left"

# The Debian package as `make deb` makes it, checked by lintian.
rm -f "$build"/zeb_*.deb
make -C "$source" deb BUILD="$build" JOBS=4 >"$work/deb.log" 2>&1 || { cat "$work/deb.log" >&2; fail "make deb"; }
deb=$(ls "$build"/zeb_*.deb)
command -v lintian >/dev/null || fail "lintian is not installed (apt-get install lintian)"
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian found errors or warnings in $deb"; }
dpkg-deb -f "$deb" Depends | grep -q libncursesw6 || fail "the package's Depends has no curses"
# The maintainer is the build's ZEB_MAINTAINER, and the description says what
# --record keeps.
maintainer=$(sed -n 's/^ZEB_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "the package's Maintainer is not ZEB_MAINTAINER ($maintainer)"
dpkg-deb -f "$deb" Description | tr -s ' \n' '  ' | grep -q -- "--record FILE.*the answers typed" ||
  fail "the package's Description does not say what --record keeps"

# The same sources give the same package, byte for byte: a second `make deb`, a
# while later and with the programs' files newer (as after linking them again),
# packs the same bytes. Where it does not, what differs is shown.
mv "$deb" "$work/first.deb"
sleep 1
touch "$build"/drives/*/*.EXE
make -C "$source" deb BUILD="$build" JOBS=4 >"$work/deb.log" 2>&1 || { cat "$work/deb.log" >&2; fail "make deb, again"; }
if ! cmp -s "$work/first.deb" "$deb"; then
  for run in first second; do
    file=$work/first.deb
    [ $run = first ] || file=$deb
    mkdir -p "$work/$run"
    dpkg-deb -x "$file" "$work/$run/data"
    dpkg-deb -e "$file" "$work/$run/control"
    dpkg-deb --fsys-tarfile "$file" | tar -tv --full-time >"$work/$run/listing"
    (cd "$work/$run" && ar t "$file" >members && for m in $(cat members); do ar p "$file" "$m" | md5sum >"$m.md5"; done)
  done
  diff -r "$work/first" "$work/second" >&2 || true
  fail "two runs of make deb gave different packages"
fi

# The package, installed into a dpkg root of our own.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless "$@"; }
dpkg_root -i "$deb" >/dev/null
[ -L "$root/usr/bin/zeb" ] || fail "the package has no usr/bin/zeb"
stripped "$root"/usr/lib/zeb/drives/*/*.EXE
[ "$("$root/usr/bin/zeb" --version)" = "zeb $(cat "$build/version.txt")" ] || fail "zeb --version from the package"
[ -f "$root/usr/share/man/man6/zeb.6.gz" ] || fail "no man page in the package"
# The page the man page sends a teacher to is in the package.
man_doc=$(zcat "$root/usr/share/man/man6/zeb.6.gz" | grep -o '/usr/share/doc/zeb/[^ )]*' | sed 's/\\-/-/g' | head -n 1)
[ -n "$man_doc" ] && [ -f "$root$man_doc" ] || fail "the man page names '$man_doc', which the package does not hold"
dpkg_root -r zeb >/dev/null
left=$(find "$root/usr" ! -type d 2>/dev/null || true)
[ -z "$left" ] || fail "left after removing the package: $left"
echo "install and package: ok"
