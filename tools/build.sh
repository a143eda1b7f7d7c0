# What ./play and ./test share. Source it; it needs `root`, the repository's folder.

say() { echo "$*" >&2; }

fail() {
    say "$*"
    exit 1
}

# install_packages play|test: installs those of tools/packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not a Debian system: if the build fails, install the equivalents of tools/packages.txt."
        return
    fi

    local package missing=()
    while read -r package; do
        case $package in
            '' | '#'*) ;;
            '[test]') [[ $1 == test ]] || break ;;
            *) [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
                missing+=("$package") ;;
        esac
    done <"$root/tools/packages.txt"
    ((${#missing[@]})) || return 0

    say "Installing missing packages: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo. As root, run: apt-get install ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    "${apt[@]}" update >&2 || say "The package lists could not be refreshed; trying the old ones."
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2 || fail "The packages could not be installed."
}

# One compiler a core, but no more than the free memory holds.
job_count() {
    local -r kilobytes_per_job=1000000
    local cores fitting
    cores=$(nproc)
    fitting=$(awk -v each=$kilobytes_per_job '/^MemAvailable/ { print int($2 / each) }' /proc/meminfo)
    echo $((fitting < 1 ? 1 : fitting < cores ? fitting : cores))
}

# build PRESET FOLDER [TARGET]: configures if that has not been done, then builds.
build() {
    local -r preset=$1 folder=$root/$2 target=${3:-all}
    if [[ ! -f $folder/build.ninja ]]; then
        say "Configuring $2/. The first build takes some minutes."
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null || fail "Configuring failed."
    fi
    NINJA_STATUS='[%p, %f of %t] ' cmake --build "$folder" --target "$target" \
        --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" >&2 || fail "The build failed."
}
