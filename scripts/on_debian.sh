#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# on_debian.sh SUITE [COMMAND]: runs COMMAND (./test when none) on another Debian
# release (bookworm, trixie, ...) in a minimal chroot of it, as a new user would:
# in a clone of the current commit, with no LANG and a bare environment.
#
# The chroot is made with debootstrap (installed when missing) from the mirror
# this machine's apt uses, in HANOI_CHROOT_DIR (default
# /var/cache/hanoi/chroot-SUITE), outside the tree, and kept for the next run.
# Each run checks the current commit (HEAD) out into /root/hanoi there;
# uncommitted changes are not taken. The build folders there are kept between
# runs, so a second run builds only what changed. COMMAND runs in bash in that
# folder, as root, so ./test and ./run install their packages with apt-get.
#
# Mounted for the run only: /proc, a devpts of its own on /dev/pts and a tmpfs on
# /dev/shm (the device nodes are debootstrap's own); /etc/resolv.conf is copied
# in for apt. Everything is unmounted on every exit, also when COMMAND fails or
# the script is interrupted. Needs root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

suite=${1:-}
if [ -z "$suite" ] || [ $# -gt 2 ]; then
  echo "usage: $0 SUITE [COMMAND]   (e.g. $0 trixie, $0 trixie './run')" >&2
  exit 2
fi
command=${2:-./test}
case $suite in
  *[!a-z0-9-]*)
    echo "$0: not a suite name: $suite" >&2
    exit 2
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "$0: debootstrap and chroot need root; run it with sudo" >&2
  exit 1
fi

chroot_dir=${HANOI_CHROOT_DIR:-/var/cache/hanoi/chroot-$suite}
case $chroot_dir/ in
  "$root"/*)
    echo "$0: the chroot must lie outside the tree: $chroot_dir" >&2
    exit 2
    ;;
esac

# The first Debian mirror of this machine's apt sources (one-line or deb822),
# leaving out the security archive; deb.debian.org when there is none.
host_mirror() {
  {
    sed -n 's/^[[:space:]]*URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | tr ' ' '\n'
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' \
      /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
  } | grep -v -e '^$' -e security | head -n1 || true
}
mirror=${HANOI_MIRROR:-$(host_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}

mounts=()
# shellcheck disable=SC2317  # called by the traps
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    if mountpoint -q "${mounts[i]}"; then
      umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    fi
  done
  mounts=()
}
child=""
# shellcheck disable=SC2317  # called by the traps
on_signal() {
  # The command runs in a process group of its own: it gets the signal too and
  # ends before its mounts go.
  if [ -n "$child" ]; then
    kill -s "$1" -- "-$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  cleanup
  trap - EXIT "$1"
  kill -s "$1" $$
}
trap cleanup EXIT
for sig in INT TERM HUP; do
  # shellcheck disable=SC2064  # the signal's name is fixed here on purpose
  trap "on_signal $sig" "$sig"
done

mount_in() {  # TYPE OPTIONS TARGET
  mkdir -p "$3"
  mount -t "$1" -o "$2" "hanoi-$1" "$3"
  mounts+=("$3")
}

# One run at a time per chroot: a second waits for the first.
mkdir -p "$(dirname "$chroot_dir")"
exec 9>"$chroot_dir.lock"
flock 9

if [ ! -e "$chroot_dir/.hanoi-ready" ]; then
  if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  fi
  if awk -v d="$chroot_dir" '$2 == d || index($2, d "/") == 1 { found = 1 } END { exit !found }' /proc/mounts; then
    echo "$0: something is still mounted under $chroot_dir; unmount it first" >&2
    exit 1
  fi
  # A chroot is only used once debootstrap has finished: a half-made one is
  # made again from scratch.
  rm -rf "$chroot_dir"
  echo "Making a minimal $suite chroot in $chroot_dir from $mirror"
  debootstrap --variant=minbase "$suite" "$chroot_dir" "$mirror"
  # Packages installed there start no services.
  printf '#!/bin/sh\nexit 101\n' >"$chroot_dir/usr/sbin/policy-rc.d"
  chmod 755 "$chroot_dir/usr/sbin/policy-rc.d"
  touch "$chroot_dir/.hanoi-ready"
fi

# The current commit, in a clone that keeps its build folders between runs.
head=$(git -C "$root" rev-parse HEAD)
work=$chroot_dir/root/hanoi
if [ ! -d "$work/.git" ]; then
  git clone --quiet --no-checkout "$root" "$work"
fi
git -C "$work" fetch --quiet "$root" "$head"
git -C "$work" checkout --quiet --force --detach "$head"
git -C "$work" clean --quiet -ffdx -e /build/ -e /build-asan/ -e /build-release/
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "Note: uncommitted changes in $root are not taken; running commit $head"
fi

cp -L /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true
mount_in proc nosuid,nodev,noexec "$chroot_dir/proc"
mount_in devpts newinstance,ptmxmode=0666,mode=0620,gid=5 "$chroot_dir/dev/pts"
mount_in tmpfs nosuid,nodev,mode=1777 "$chroot_dir/dev/shm"
# /dev/ptmx must lead to this chroot's own devpts.
if [ ! -L "$chroot_dir/dev/ptmx" ]; then
  rm -f "$chroot_dir/dev/ptmx"
  ln -s pts/ptmx "$chroot_dir/dev/ptmx"
fi

echo "Running '$command' on $suite at commit $head"
SECONDS=0
# In the background, in its own process group (set -m), so that a signal to
# this script is handled at once and passed on to the whole command.
set -m
# shellcheck disable=SC2016  # $1 is expanded by the chroot's bash
env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM="${TERM:-dumb}" \
  /usr/sbin/chroot "$chroot_dir" /bin/bash -c 'cd /root/hanoi && eval "$1"' on_debian "$command" &
child=$!
status=0
wait "$child" || status=$?
child=""
echo "'$command' on $suite ended with status $status after $((SECONDS / 60)) min $((SECONDS % 60)) s"
exit "$status"
