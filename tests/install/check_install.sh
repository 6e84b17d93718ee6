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
./usr/share/applications/org.example.Mondo.desktop
./usr/share/doc/mondo/changelog.Debian.gz
./usr/share/doc/mondo/copyright
./usr/share/doc/mondo/how-to-use.md
./usr/share/icons/hicolor/16x16/apps/org.example.Mondo.png
./usr/share/icons/hicolor/32x32/apps/org.example.Mondo.png
./usr/share/icons/hicolor/48x48/apps/org.example.Mondo.png
./usr/share/icons/hicolor/scalable/apps/org.example.Mondo.svg
./usr/share/lintian/overrides/mondo
./usr/share/man/man1/mondo.1.gz
./usr/share/metainfo/org.example.Mondo.metainfo.xml"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$scratch/root" && find . -type f | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$installed"

desktop-file-validate "$scratch/root/usr/share/applications/org.example.Mondo.desktop" ||
    fail "desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/org.example.Mondo.metainfo.xml" \
    >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log"; fail "metainfo is not valid"; }
# Warnings and infos do not fail the validation by themselves: none may be reported. The one
# pedantic note, an upper-case letter in the ID (org.example.Mondo), stays: the ID names the
# desktop entry and the icons too, and a software centre knows the program by it.
grep -E '^[EWI]: ' "$scratch/appstream.log" && fail "appstreamcli reports issues with the metainfo"
grep -E '^P: ' "$scratch/appstream.log" | grep -v 'cid-contains-uppercase-letter' &&
    fail "appstreamcli reports pedantic issues with the metainfo"
metainfo="$scratch/root/usr/share/metainfo/org.example.Mondo.metainfo.xml"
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
    file "$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Mondo.png" |
        grep -q "PNG image data, $size x $size" || fail "icon $size is not a $size pixel PNG"
done

gzip -t "$scratch/root/usr/share/man/man1/mondo.1.gz" || fail "the manual page is not gzipped"
man --warnings -l "$scratch/root/usr/share/man/man1/mondo.1.gz" 2>"$scratch/man.log" >/dev/null
[ ! -s "$scratch/man.log" ] || { cat "$scratch/man.log"; fail "the manual page does not format cleanly"; }

# The package, from a release tree; installing builds no more than the program needs.
release="$scratch/release"
cmake -S "$source" -B "$release" -DCMAKE_BUILD_TYPE=Release -DMONDO_DEBIAN_BUILDFLAGS=ON \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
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
# Debian's build flags: PIE, stack protector, FORTIFY_SOURCE, read-only relocations, immediate binding.
command -v hardening-check >/dev/null || fail "hardening-check is not installed (scripts/install-deps installs devscripts)"
# Control-flow protection is left out of the check: Debian 12's own start files (Scrt1.o,
# crti.o) carry no IBT or SHSTK property, so no program linked on it has the property.
hardening-check --nocfprotection "$scratch/unpacked/usr/bin/mondo" >"$scratch/hardening.log" 2>&1 ||
    { cat "$scratch/hardening.log"; fail "the packaged binary is not hardened"; }
# The modules' few calls of fortifiable functions have sizes known only at run time, so
# hardening-check finds no protected one in them: that check is left out for them.
for module in libmondo_progress_window.so libmondo_record_store.so; do
    hardening-check --nocfprotection --nopie --nofortify "$scratch/unpacked/usr/lib/mondo/modules/$module" \
        >"$scratch/hardening.log" 2>&1 ||
        { cat "$scratch/hardening.log"; fail "the packaged module $module is not hardened"; }
done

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
