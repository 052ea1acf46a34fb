#!/bin/sh
# The manual names the options `palla --help` lists, no more and no fewer, in its SYNOPSIS and
# again in its OPTIONS.
#   manual_options_test.sh MANUAL PROGRAM    MANUAL: the manual's roff source
#   manual_options_test.sh MANUAL EMULATOR PROGRAM    a program built for another machine
# An option is compared by its name without dashes: the program reads a word after one dash as
# after two, as Qt does (-platform, --platform).
set -eu
manual=$1
shift

help=$("$@" --help)
# The options' column: "  -h, --help   Displays ...", "  --platform <name>   Opens ...".
listed=$(printf '%s\n' "$help" | sed -n '/^Options:$/,$s/^ \{1,\}\(-[^ ,]*\(, -[^ ,]*\)*\).*/\1/p' |
    tr ',' '\n' | sed 's/^ *-*//' | sort -u)
if [ -z "$listed" ]; then
    printf 'no options in the help:\n%s\n' "$help"
    exit 1
fi

# The options a section of the manual names, as roff writes them: \-h, \-\-help, \-platform.
named_in() {
    sed -n "/^\.SH $1\$/,/^\.SH /p" "$manual" |
        grep -o '\\-\(\\-\)\{0,1\}[A-Za-z][A-Za-z0-9]*\(\\-[A-Za-z0-9]\{1,\}\)*' |
        sed 's/\\-/-/g; s/^-*//' | sort -u
}

status=0
for section in SYNOPSIS OPTIONS; do
    named=$(named_in "$section")
    if [ "$named" != "$listed" ]; then
        echo "the manual's $section names: $(echo "$named" | tr '\n' ' ')"
        echo "but --help lists: $(echo "$listed" | tr '\n' ' ')"
        status=1
    fi
done
exit $status
