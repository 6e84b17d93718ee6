#!/bin/sh
# Installs the build into a scratch DESTDIR, then checks what a desktop needs: the
# installed files, a valid desktop entry and metainfo. Then builds the Debian package as
# `make package` does, from an optimised build (of the program alone, in a scratch tree),
# and checks its file list, its stripped and hardened binary, its dependencies and what
# lintian says, pedantic and informational tags included: any tag but the one the package
# overrides fails. The metainfo's licence has to be that of LICENSE.
#
#   check_install.sh <build dir> <source dir>
set -eu
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected="./usr/bin/mondo
./usr/lib/mondo/modules/libmondo_progress_window.so
./usr/lib/mondo/modules/libmondo_record_store.so
./usr/share/applications/org.example.mondo.desktop
./usr/share/doc/mondo/changelog.Debian.gz
./usr/share/doc/mondo/copyright
./usr/share/doc/mondo/how-to-use.md
./usr/share/icons/hicolor/16x16/apps/org.example.mondo.png
./usr/share/icons/hicolor/32x32/apps/org.example.mondo.png
./usr/share/icons/hicolor/48x48/apps/org.example.mondo.png
./usr/share/icons/hicolor/scalable/apps/org.example.mondo.svg
./usr/share/lintian/overrides/mondo
./usr/share/man/man1/mondo.1.gz
./usr/share/metainfo/org.example.mondo.metainfo.xml"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$scratch/root" && find . -type f | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$installed"

desktop-file-validate "$scratch/root/usr/share/applications/org.example.mondo.desktop" ||
    fail "desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/org.example.mondo.metainfo.xml" \
    >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log"; fail "metainfo is not valid"; }
# Warnings, infos and pedantic notes do not fail the validation by themselves: none may be
# reported.
grep -E '^[EWIP]: ' "$scratch/appstream.log" && fail "appstreamcli --pedantic reports issues with the metainfo"
metainfo="$scratch/root/usr/share/metainfo/org.example.mondo.metainfo.xml"
grep -q '^ *<project_license>GPL-3.0-or-later</project_license>$' "$metainfo" ||
    fail "the metainfo's licence is not GPL-3.0-or-later"
head -n 2 "$source/LICENSE" | grep -q 'GNU GENERAL PUBLIC LICENSE' && grep -q 'any later version' "$source/LICENSE" ||
    fail "LICENSE is not the GPL version 3 or later the metainfo names"
# One release date: the metainfo's is the changelog's.
changelog_date=$(sed -n 's/^ -- .*>  //p' "$source/packaging/debian/changelog" | head -n 1)
release=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo")
[ "$release" = "$(date -u -d "$changelog_date" +%F)" ] ||
    fail "the metainfo's release date $release is not the changelog's ($changelog_date)"

for size in 16 32 48; do
    file "$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.mondo.png" |
        grep -q "PNG image data, $size x $size" || fail "icon $size is not a $size pixel PNG"
done

gzip -t "$scratch/root/usr/share/man/man1/mondo.1.gz" || fail "the manual page is not gzipped"
man --warnings -l "$scratch/root/usr/share/man/man1/mondo.1.gz" 2>"$scratch/man.log" >/dev/null
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log"; fail "the manual page does not format cleanly"; }

# The package, from a release tree; installing builds no more than the program needs.
release="$scratch/release"
# The linker reports every object it links that lacks the control-flow protection's
# properties (IBT, SHSTK); the report changes nothing in what it writes.
cet_report=-Wl,-z,cet-report=warning
cmake -S "$source" -B "$release" -DCMAKE_BUILD_TYPE=Release -DMONDO_DEBIAN_BUILDFLAGS=ON \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_EXE_LINKER_FLAGS=$cet_report -DCMAKE_MODULE_LINKER_FLAGS=$cet_report \
    >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; fail "release configure failed"; }
cmake --build "$release" --target mondo mondo_progress_window mondo_record_store icons docs -j 4 -- --no-print-directory \
    >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; fail "release build failed"; }
(cd "$release" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/package/*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$packaged" = "$expected" ] || fail "package files differ:
$packaged"

dpkg-deb -x "$deb" "$scratch/unpacked"
file "$scratch/unpacked/usr/bin/mondo" | grep -q ', stripped' || fail "the packaged binary is not stripped"
# Debian's build flags and the project's: PIE, stack protector, FORTIFY_SOURCE, read-only
# relocations, immediate binding. hardening-check reports stack-clash protection "unknown"
# (which passes): it looks for a probing loop, and GCC 12 probes the few frames larger than
# a page in unrolled steps (sub $0x1000,%rsp; orq $0x0,(%rsp)), which are looked for here.
command -v hardening-check >/dev/null || fail "hardening-check is not installed (scripts/install-deps installs devscripts)"
objdump -d "$scratch/unpacked/usr/bin/mondo" | grep -qE 'orq +\$0x0,\(%rsp\)' ||
    fail "the packaged binary probes no stack frame: is it built with -fstack-clash-protection?"
# Control-flow protection: every object of the program and its modules is compiled with it,
# but the linker marks the output only when every object it links is marked, and Debian
# 12's C library objects (Scrt1.o, crti.o, crtn.o, libc_nonshared.a of libc6-dev: _start
# and _init begin with no ENDBR64) are not; so hardening-check cannot find the mark, and
# forcing it (-z ibt) would claim what those objects do not do. What the linker reports is
# checked instead: no object but those of libc6-dev lacks the properties.
grep -q 'missing IBT and SHSTK properties' "$scratch/build.log" ||
    fail "the linker reported no object without control-flow protection: is the check below still needed?"
unmarked=""
for object in $(sed -n 's/^.*ld: \(.*\): warning: missing IBT and SHSTK properties$/\1/p' "$scratch/build.log" |
    sed 's/(.*)$//' | sort -u); do
    owner=$(dpkg-query -S "$(realpath "$object")" 2>/dev/null | cut -d: -f1) || true
    [ "$owner" = libc6-dev ] || unmarked="$unmarked $object"
done
[ -z "$unmarked" ] || fail "objects linked without control-flow protection:$unmarked"
hardening-check --nocfprotection "$scratch/unpacked/usr/bin/mondo" >"$scratch/hardening.log" 2>&1 ||
    { cat "$scratch/hardening.log"; fail "the packaged binary is not hardened"; }
hardening-check --nocfprotection --nopie "$scratch/unpacked/usr/lib/mondo/modules/libmondo_record_store.so" \
    >"$scratch/hardening.log" 2>&1 || { cat "$scratch/hardening.log"; fail "the packaged record module is not hardened"; }
# The progress window's module is built with _FORTIFY_SOURCE=3 like the rest, but its only
# calls of fortifiable functions (memcpy, memmove and memset, inlined from Qt's containers)
# write into memory whose size the compiler cannot know, so none becomes a checked call and
# hardening-check, which wants at least one, reports "only unprotected functions".
hardening-check --nocfprotection --nopie --nofortify "$scratch/unpacked/usr/lib/mondo/modules/libmondo_progress_window.so" \
    >"$scratch/hardening.log" 2>&1 ||
    { cat "$scratch/hardening.log"; fail "the packaged progress window module is not hardened"; }
unprotected=$(hardening-check --verbose --nocfprotection --nopie --nofortify \
    "$scratch/unpacked/usr/lib/mondo/modules/libmondo_progress_window.so" |
    sed -n 's/^[[:space:]]*unprotected: //p' | sort -u | grep -vxE 'memcpy|memmove|memset') || true
[ -z "$unprotected" ] || fail "the progress window module calls unchecked: $unprotected"

# The libraries come from dpkg-shlibdeps (with their lowest versions); the fonts have no
# alternative, so no other font package can satisfy them (fontconfig's own dependency on
# a font is met by any of several).
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'libc6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' 'libqt6svg6 (>= ' 'libqt6charts6 (>= ' 'libqt6sql6 (>= ' libqt6sql6-sqlite; do
    echo "$depends" | grep -qF "$needed" || fail "package does not depend on $needed: $depends"
done
# The X11 platform plugin is in libqt6gui6; qt6-qpa-plugins has only others (VNC, ...).
echo "$depends" | grep -qF qt6-qpa-plugins && fail "package depends on qt6-qpa-plugins, which it does not use: $depends"
for font in fonts-liberation fonts-dejavu-core; do
    echo "$depends" | tr ',' '\n' | grep -qx " *$font *" ||
        fail "package does not depend on $font alone: $depends"
done
# Speech is loaded at run time: its packages are named by hand, as recommendations.
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in libespeak-ng1 espeak-ng-data libpcaudio0 qt6-wayland; do
    echo "$recommends" | tr ',' '\n' | grep -qx " *$wanted *" || fail "package does not recommend $wanted: $recommends"
done
[ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "the package has no extended description"

command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps installs it)"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian reports tags"; }
grep -E '^[EWIPX]: ' "$scratch/lintian.log" && fail "lintian reports tags"
echo "installed files, desktop entry, metainfo, icons, manual page and package are as expected;" \
    "the binary is hardened; lintian (pedantic) and appstreamcli are clean"
