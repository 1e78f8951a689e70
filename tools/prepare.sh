# Shared by ./run, ./test and ./bench, which source it from the project's root: installing the
# missing packages and building.

# Debian's python3-* packages are visible to the system's interpreter only.
PYTHON=/usr/bin/python3
export PYTHONPATH="$PWD" PYTHONPYCACHEPREFIX="$PWD/build/pycache"

# packages_of GROUP...: the packages of those groups of tools/packages.txt.
packages_of() {
  awk -v wanted=" $* " '
    /^\[/ { group = substr($1, 2, length($1) - 2); next }
    /^[^#]/ && index(wanted, " " group " ") { print $1 }' tools/packages.txt
}

# install_packages GROUP...
install_packages() {
  local packages missing sudo=()
  packages=$(packages_of "$@")
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: install your system's equivalents of these packages yourself:" >&2
    echo $packages | fold -s >&2
    return
  fi
  missing=$(comm -23 <(sort -u <<<"$packages") <(
    dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing >&2
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]: several commands may start at once, but only one builds.
build() {
  local preset=$1
  shift
  mkdir -p build
  (
    flock 9
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
  ) >&2 9>"build/$preset.lock"
}
