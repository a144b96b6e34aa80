# A fresh debootstrap --variant=minbase root of the running Debian release,
# for the package tests. Sourced, not run, after steps.sh.
#   chroot_need_root "$@"
# skips (status 77) unless root, and runs the script again, with its
# arguments, in a mount namespace of its own: the mounts into the root go
# away with it, whatever ends the test.
#   chroot_root CACHE [MOUNT...]
# makes the minbase root once and keeps it as a tarball in CACHE, and the
# packages apt downloads in CACHE/archives; unpacks a new root from it
# into $root (under $work, removed at the end) with this machine's package
# sources, and mounts /proc, /dev, /sys, the archives and each MOUNT (a
# folder of this machine, bound to the same path in the root).
#   in_root COMMAND...
# runs a command in the root with a clean environment.
# The tests that use it share the cache: they hold the ctest resource lock
# debootstrap.

chroot_need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the chroot tests need root (debootstrap, chroot and mounts); run make test as root"
    exit 77
  fi
  if [ -z "${MEKAVIEW_IN_NAMESPACE:-}" ]; then
    MEKAVIEW_IN_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
  fi
}

chroot_root() {
  local cache=${1:?usage: chroot_root CACHE [MOUNT...]}
  shift
  mkdir -p "$cache"
  cache=$(cd "$cache" && pwd)
  work=$(mktemp -d "$cache/run.XXXXXX")
  root=$work/root
  mounts=("$root/proc" "$root/dev" "$root/sys" "$root/var/cache/apt/archives")
  local m
  for m in "$@"; do mounts+=("$root$m"); done
  trap chroot_cleanup EXIT

  . /etc/os-release
  local release=${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}
  local tarball=$cache/minbase-$release-$(dpkg --print-architecture).tar
  local mirror=${MEKAVIEW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  if [ ! -f "$tarball" ]; then
    step "debootstrap --variant=minbase $release (made once, kept in $tarball)"
    local fresh=$work/debootstrap
    debootstrap --variant=minbase "$release" "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1 ||
      { tail -30 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
    tar -C "$fresh" -cf "$tarball.part" . && mv "$tarball.part" "$tarball" ||
      fail "cannot write $tarball"
    rm -rf "$fresh"
  fi

  step "a fresh root from the tarball, with this machine's package sources"
  mkdir "$root"
  tar -C "$root" -xf "$tarball" || fail "cannot unpack $tarball"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    : >"$root/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mkdir -p "$cache/archives/partial"
  for m in "$@"; do mkdir -p "$root$m"; done
  mount -t proc proc "${mounts[0]}" && mount --bind /dev "${mounts[1]}" &&
    mount --bind -o ro /sys "${mounts[2]}" && mount --bind "$cache/archives" "${mounts[3]}" ||
    fail "cannot mount into the root"
  for m in "$@"; do mount --bind "$m" "$root$m" || fail "cannot mount $m into the root"; done
}

chroot_cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  local m
  for m in "${mounts[@]}"; do
    mountpoint -q "$m" 2>/dev/null && { umount "$m" 2>/dev/null || umount -l "$m"; }
  done
  # rm would go through a bind mount still there into the machine's own
  # /dev or X sockets: nothing is removed while one is.
  for m in "${mounts[@]}"; do
    if mountpoint -q "$m" 2>/dev/null; then
      echo "chroot test: $m is still mounted; $work is left as it is" >&2
      return
    fi
  done
  rm -rf "$work"
}

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }
