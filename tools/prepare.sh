# Shared by ./run, ./test and ./bench, which source it from the top of the checkout.

# Installs the packages of packages.txt that this machine lacks, as root or through sudo.
install_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures once, then brings the targets (all, if none is named) up to date.
build() {
    local preset=$1 folder=build/$1
    shift
    [[ $preset != release ]] || folder=build
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1:+--target} "$@" >&2
}
