# Sourced by the other scripts. Goes to the project's root and defines `need` and `build`.
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need <Debian package>...: installs those that are missing, saying so first.
need() {
  if ! command -v apt-get >/dev/null; then
    [ -n "${VRKS_HAVE_PACKAGES:-}" ] && return
    echo "This needs the equivalents of these Debian packages: $*" >&2
    echo "Install them, then run it again with VRKS_HAVE_PACKAGES=1." >&2
    exit 1
  fi
  local package missing=() root=()
  for package in "$@"; do
    [ "$(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing Debian packages: ${missing[*]}" >&2
  [ "$(id -u)" -eq 0 ] || root=(sudo)
  "${root[@]}" apt-get update -qq >&2
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build <preset> <target> [<configure option>...]
build() {
  cmake --preset "$1" --log-level=WARNING --no-warn-unused-cli "${@:3}" >/dev/null
  cmake --build --preset "$1" --target "$2"
}

need g++ cmake ninja-build libgtest-dev
