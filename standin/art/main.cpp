/*
 * Turns the command line into one of two jobs: a lone argument without a leading dash is the
 * package's output folder, and --contact writes a preview sheet. It exits with 1 after an
 * exception and 2 for wrong usage.
 */
#include <cstdio>
#include <exception>

#include "art/output/Package.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 2 && args[0] == "--contact") {
            art::writeContactSheet(art::Table::all(), {args.begin() + 2, args.end()}, args[1]);
        } else if (args.size() == 1 && !args[0].starts_with('-')) {
            art::writePackage(art::Table::all(), args[0]);
        } else {
            std::fputs("usage: cardhall-art OUTDIR\n       cardhall-art --contact FILE.png [FILTER...]\n",
                       stderr);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cardhall-art: %s\n", error.what());
        return 1;
    }
}
