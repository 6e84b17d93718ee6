#!/bin/sh
# Installs the build into a scratch DESTDIR and builds the Debian package, then checks
# what a desktop needs: the installed files, a valid desktop entry and metainfo, and
# the package's file list and dependencies.
#
#   check_install.sh <build dir> <source dir>
set -eu
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected="./usr/bin/mondo
./usr/share/applications/org.example.Mondo.desktop
./usr/share/icons/hicolor/16x16/apps/org.example.Mondo.png
./usr/share/icons/hicolor/32x32/apps/org.example.Mondo.png
./usr/share/icons/hicolor/48x48/apps/org.example.Mondo.png
./usr/share/icons/hicolor/scalable/apps/org.example.Mondo.svg
./usr/share/metainfo/org.example.Mondo.metainfo.xml"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$scratch/root" && find . -type f | sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$installed"

desktop-file-validate "$scratch/root/usr/share/applications/org.example.Mondo.desktop" ||
    fail "desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/org.example.Mondo.metainfo.xml" \
    >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log"; fail "metainfo is not valid"; }

for size in 16 32 48; do
    file "$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Mondo.png" |
        grep -q "PNG image data, $size x $size" || fail "icon $size is not a $size pixel PNG"
done

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$packaged" = "$expected" ] || fail "package files differ:
$packaged"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-liberation; do
    echo "$depends" | grep -q "$needed" || fail "package does not depend on $needed: $depends"
done
echo "installed files, desktop entry, metainfo, icons and package are as expected"
