#!/bin/bash
# Stops and removes the PostgreSQL clusters that server tests of one build
# folder left behind (a test that crashed, or that CTest killed at its time
# limit): every folder under /tmp/quadrivo-clusters whose marker file
# build-folder names that build folder. Run as root, the servers are
# stopped as the user that owns their data folder.
#   stop_clusters.sh BUILD_FOLDER
# Exits 0 when every such cluster is gone (or there was none), 1 when one
# could not be removed.
set -u

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_FOLDER" >&2
    exit 2
fi
parent=/tmp/quadrivo-clusters
pg_ctl=/usr/lib/postgresql/15/bin/pg_ctl
build=$(cd "$1" 2>/dev/null && pwd -P) || build=$1
[ -d "$parent" ] || exit 0

# Whether a process runs (a zombie does not).
alive() {
    local line
    read -r line 2>/dev/null <"/proc/$1/stat" || return 1
    line=${line##*) }
    [ "${line%% *}" != Z ]
}

# A process and all its descendants, the process first.
tree() {
    local all=("$1") i=0 entry line rest
    while [ $i -lt ${#all[@]} ]; do
        for entry in /proc/[0-9]*; do
            read -r line 2>/dev/null <"$entry/stat" || continue
            rest=${line##*) }
            rest=${rest#* }
            [ "${rest%% *}" = "${all[$i]}" ] && all+=("${entry#/proc/}")
        done
        i=$((i + 1))
    done
    echo "${all[@]}"
}

# Runs a command as the owner of the folder $1 when run as root.
as_owner() {
    local folder=$1 owner
    shift
    owner=$(stat -c %U "$folder")
    if [ "$(id -u)" = 0 ] && [ "$owner" != root ]; then
        runuser -u "$owner" -- "$@"
    else
        "$@"
    fi
}

stop_cluster() {
    local folder=$1 data=$1/data pid= pids p waited=0 pooler=
    # A pooler a test put before the cluster (pooler/pooler.pid).
    [ -f "$folder/pooler/pooler.pid" ] && read -r pooler <"$folder/pooler/pooler.pid"
    if [ -n "$pooler" ] && alive "$pooler"; then kill -KILL "$pooler" 2>/dev/null; fi
    [ -f "$data/postmaster.pid" ] && read -r pid <"$data/postmaster.pid"
    if [ -n "$pid" ] && alive "$pid"; then
        pids=$(tree "$pid")
        # A paused server would take no shutdown request.
        for p in $pids; do kill -CONT "$p" 2>/dev/null; done
        (cd "$folder" && as_owner "$data" "$pg_ctl" stop -D "$data" -m immediate -w -t 30 >/dev/null 2>&1)
        for p in $pids; do alive "$p" && kill -KILL "$p" 2>/dev/null; done
        for p in $pids; do
            while alive "$p" && [ $waited -lt 100 ]; do
                sleep 0.1
                waited=$((waited + 1))
            done
            if alive "$p"; then
                echo "$0: process $p of $folder does not end" >&2
                return 1
            fi
        done
    fi
    if ! rm -rf "$folder"; then
        echo "$0: cannot remove $folder" >&2
        return 1
    fi
    echo "stopped and removed the test cluster $folder"
}

status=0
for folder in "$parent"/*; do
    [ -d "$folder" ] && [ ! -L "$folder" ] && [ -f "$folder/build-folder" ] || continue
    [ "$(cat "$folder/build-folder")" = "$build" ] || continue
    stop_cluster "$folder" || status=1
done
exit $status
