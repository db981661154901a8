#!/bin/sh
# Runs the tool $1 with the other arguments for help2man, its synopsis in the GNU form that
# help2man reads: "Usage:", one line per form, the further forms as "  or:".
tool=$1
shift
"$tool" "$@" | awk '
    !done && NR > 1 && /^ *$/ { print line; done = 1 }
    done { print; next }
    NR == 1 { sub(/^usage:/, "Usage:"); line = $0; next }
    /^ +kazoru-/ { print line; sub(/^ +/, "  or: "); line = $0; next }
    { sub(/^ +/, " "); line = line $0 }
    END { if (!done) print line }'
