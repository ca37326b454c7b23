// Sends a record file to a school server as the program does, and ends
// once the server has every answer (status 0) or after two minutes
// (status 1): the program that the kill test kills while it sends.
//   server_sender RECORD CONNINFO

#include "server/sender.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: server_sender RECORD CONNINFO\n");
        return 2;
    }
    quadrivo::server::SenderTiming timing;
    timing.batch = 25;
    timing.firstPauseMs = 100;
    quadrivo::server::Sender sender(arguments[2], arguments[1], timing);
    QObject::connect(&sender, &quadrivo::server::Sender::stateChanged, &app,
                     [](const quadrivo::server::SenderState &state) {
                         if (state.kind == quadrivo::server::SenderState::Kind::AllSent)
                             QCoreApplication::exit(0);
                     });
    QTimer::singleShot(120000, &app, [] { QCoreApplication::exit(1); });
    sender.start();
    return app.exec();
}
