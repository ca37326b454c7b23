// A program that records answers in a loop, for the crash and the
// two-program tests: record_writer FILE FIRST [COUNT] records the answers
// FIRST, FIRST + 1, ... (the number as its seconds), COUNT of them or until
// it is killed, and prints each number once its add() has returned.
#include "record/record.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    quadrivo::Record record(QString::fromLocal8Bit(argv[1]));
    if (!record.open()) {
        std::fprintf(stderr, "%s\n", record.fault().toUtf8().constData());
        return 1;
    }
    const long first = std::atol(argv[2]);
    const long count = argc > 3 ? std::atol(argv[3]) : 0;
    const auto topics = quadrivo::Topics();
    for (long n = first; count == 0 || n < first + count; ++n) {
        const quadrivo::JudgedAnswer answer{&topics[std::size_t(n) % topics.size()],
                                            n % 3 ? quadrivo::Outcome::Right : quadrivo::Outcome::Wrong,
                                            double(n), std::to_string(n), 1};
        if (!record.add(answer)) {
            std::fprintf(stderr, "%s\n", record.fault().toUtf8().constData());
            return 1;
        }
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
    return 0;
}
