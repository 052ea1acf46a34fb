// Does one thing the sanitizers must catch, chosen by its argument. The sanitized test run
// expects the report, and for undefined behaviour no "carried on" after it: proof that
// the build really stops at the first report and that leaks are looked for.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// Misbehaving is this program's whole purpose, so the static checks leave it alone.
// NOLINTBEGIN
int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "overflow") == 0) {
        volatile int largest = std::numeric_limits<int>::max();
        std::printf("%d\n", largest + 1);
    } else if (std::strcmp(argv[1], "cast") == 0) {
        volatile long double huge = 1e30L;
        std::printf("%llu\n", static_cast<unsigned long long>(huge));
    } else if (std::strcmp(argv[1], "leak") == 0) {
        [[maybe_unused]] void *volatile lost = std::malloc(64);
        lost = nullptr;
        return 0; // the report comes at exit
    } else {
        return 2;
    }
    std::puts("carried on");
    return 0;
}
// NOLINTEND
