# The two builds the scripts share, configured the same way wherever they are made, so that no
# script rebuilds another's work. Sourced by scripts/test, scripts/soak and scripts/bench from the
# repository root; extra arguments go to cmake.

# The normal build: the game as players get it, the data files, the tests and the benchmarks.
# Line tables only (-g1): backtraces keep their files and lines, and the build is much quicker.
# The tests' own files are compiled at -O1: their code is glue around the game, not worth -O2's time.
configure_normal() {
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DROMP_TESTS=ON -DROMP_BENCH=ON -DROMP_MAKEDATA=ON -DROMP_TEST_SHARDS=16 -DROMP_TEST_CODE_FLAGS=-O1 "$@"
}

# The AddressSanitizer + UndefinedBehaviorSanitizer build, with clang: it compiles the sanitized
# tests in well under half of gcc's time. Clang 19, not Debian 12's default clang 14: the leak
# check of clang 14's runtime guesses the C library's thread-local layout, misreads the blocks the
# GL driver allocates there and crashes at exit now and then, after every test has passed.
# The game at -O1 (the same checks, and the tests run about half again as fast as at -O0); the
# tests' own files at -O0, which is where most of the saving is.
# The game's tests run in shards, a few dozen per process: a sanitized process takes a second or
# more just to start.
SANITIZER_CC=clang-19
SANITIZER_CXX=clang++-19
configure_sanitized() {
    # A folder configured with another compiler can't be switched in place.
    if [ -f build/asan/CMakeCache.txt ] &&
        ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$SANITIZER_CXX\$" build/asan/CMakeCache.txt; then
        rm -rf build/asan
    fi
    cmake -S . -B build/asan -DCMAKE_C_COMPILER="$SANITIZER_CC" -DCMAKE_CXX_COMPILER="$SANITIZER_CXX" \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DROMP_SANITIZE=ON \
        -DROMP_MAKEDATA=OFF -DROMP_BENCH=OFF -DROMP_TESTS=ON -DROMP_TEST_SHARDS=16 -DROMP_TEST_CODE_FLAGS=-O0 "$@"
}
