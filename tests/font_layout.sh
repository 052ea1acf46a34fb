#!/bin/sh
# Runs a command with the system's Liberation fonts laid out otherwise, in a mount namespace of
# its own, so that nothing outside it sees the change: `font_layout.sh none COMMAND...` with
# none of them, `font_layout.sh debian13 FONT COMMAND...` with FONT, Liberation Sans 2, only in
# liberation/, as Debian 13 installs it and a Debian 12 system upgraded to its fonts has it.
# Skipped (status 77) where no such namespace can be made: as root, one of the machine's own;
# otherwise in a user namespace, which a chroot allows none of.
set -eu
truetype=/usr/share/fonts/truetype
if [ -z "${PALLA_FONT_LAYOUT:-}" ]; then
    # In a chroot, whose root is no mount, unshare cannot make the namespace's mounts private.
    for how in "--propagation private" "--map-root-user --propagation private" \
        "--propagation unchanged"; do
        # shellcheck disable=SC2086
        if unshare --mount $how true 2>/dev/null; then
            PALLA_FONT_LAYOUT=1 exec unshare --mount $how "$0" "$@"
        fi
    done
    echo "font_layout.sh: no mount namespace to lay the fonts out in"
    exit 77
fi
layout=$1
shift
# The folder is mounted on itself and made private, so that nothing mounted on it reaches
# another namespace; should that first mount be shared with one, it is taken down again.
mount --bind "$truetype" "$truetype"
if awk -v folder="$truetype" '$5 == folder && / shared:/ { found = 1 } END { exit !found }' \
    /proc/self/mountinfo; then
    umount "$truetype"
    echo "font_layout.sh: $truetype is shared with other mount namespaces"
    exit 77
fi
mount --make-private "$truetype"
# Then it is covered with an empty one, into which the other fonts are mounted again from the
# folder as it was, reached through a descriptor opened before.
exec 3<"$truetype"
mount -t tmpfs tmpfs "$truetype"
for folder in /proc/self/fd/3/*; do
    name=${folder##*/}
    case $name in
    liberation*) ;;
    *) mkdir "$truetype/$name" && mount --no-canonicalize --bind "$folder" "$truetype/$name" ;;
    esac
done
exec 3<&-
case $layout in
none) ;;
debian13)
    mkdir "$truetype/liberation"
    cp "$1" "$truetype/liberation/"
    shift
    ;;
*) echo "font_layout.sh: no layout '$layout' (none, debian13)" >&2; exit 2 ;;
esac
"$@"
